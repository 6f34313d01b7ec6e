/* Builds ThreeDimParams records as raw bytes at the published offsets (no use of the struct layout) and
   calls the exports through them, so the header's layout is checked against the byte table from C. */
#include <string.h>

#include "trisol.h"

static void putDouble(unsigned char* record, int offset, double value) { memcpy(record + offset, &value, 8); }

/* The typical record of the tests; fields the solutions do not read get values of their own, and the
   text fields are filled, to show they are not read. */
void trisol_raw_record(unsigned char record[812]) {
  int offset;
  memset(record, 'x', 812);
  for (offset = 0; offset < 216; offset += 8) putDouble(record, offset, 4321.5 + offset);
  putDouble(record, 24, -40.0);  /* YMinimum */
  putDouble(record, 32, 60.0);   /* YMaximum */
  putDouble(record, 48, -10.0);  /* ZMinimum */
  putDouble(record, 56, 20.0);   /* ZMaximum */
  putDouble(record, 104, 7.0);   /* SourceY */
  putDouble(record, 112, 5.0);   /* SourceZ */
  putDouble(record, 120, 12.0);  /* SourceWidth */
  putDouble(record, 128, 4.0);   /* SourceHeight */
  putDouble(record, 136, 2.5);   /* InjectionRate */
  putDouble(record, 144, 0.3);   /* Porosity */
  putDouble(record, 160, 0.8);   /* Velocity */
  putDouble(record, 168, 4.0);   /* DispersionX */
  putDouble(record, 176, 0.6);   /* DispersionY */
  putDouble(record, 184, 0.1);   /* DispersionZ */
  putDouble(record, 192, 250.0); /* HalfLife */
  putDouble(record, 200, 0.001); /* NetRecharge */
  putDouble(record, 208, 15.0);  /* AquiferThickness */
  memcpy(record + 281, "Finite              ", 20);
  memcpy(record + 781, "Continuous Patch              ", 30);
}

/* The three exports at (t, x, y, z) through a raw record, in the order 3IC, 3FL, 3IL. */
void trisol_raw_evaluate(double t, double x, double y, double z, const double* weights, const double* nodes,
                         double out[3]) {
  unsigned char record[812];
  const ThreeDimParams* p = (const ThreeDimParams*)record;
  trisol_raw_record(record);
  cnrml_3IC(p, t, x, y, z, &out[0]);
  cnrml_3FL(p, t, x, y, z, &out[1]);
  cnrml_3IL(p, t, x, y, z, &out[2], weights, nodes);
}
