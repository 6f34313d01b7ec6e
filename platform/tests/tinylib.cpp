// A tiny library with one export, for the loader tests.
extern "C" __attribute__((visibility("default"))) double orvaneTwice(double x) { return 2 * x; }
