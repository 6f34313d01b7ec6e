/* Builds TwoDimParams records as raw bytes at the published offsets (no use of the struct layout) and
   calls the exports through them, so the header's layout is checked against the byte table from C. */
#include <string.h>

#include "bisol.h"

static void putDouble(unsigned char* record, int offset, double value) { memcpy(record + offset, &value, 8); }

/* The typical record of the tests; fields the solutions do not read get values of their own, and the
   text fields are filled, to show they are not read. */
void bisol_raw_record(unsigned char record[308]) {
  int offset;
  memset(record, 'x', 308);
  for (offset = 0; offset < 184; offset += 8) putDouble(record, offset, 1234.5 + offset);
  putDouble(record, 24, -40.0);  /* YMinimum */
  putDouble(record, 32, 60.0);   /* YMaximum */
  putDouble(record, 88, 7.0);    /* SourceY */
  putDouble(record, 96, 12.0);   /* SourceWidth */
  putDouble(record, 104, 3.0);   /* SourceStdDev */
  putDouble(record, 112, 2.5);   /* InjectionRate */
  putDouble(record, 120, 0.3);   /* Porosity */
  putDouble(record, 136, 0.8);   /* Velocity */
  putDouble(record, 144, 4.0);   /* DispersionX */
  putDouble(record, 152, 0.6);   /* DispersionY */
  putDouble(record, 160, 250.0); /* HalfLife */
  putDouble(record, 168, 0.001); /* NetRecharge */
  putDouble(record, 176, 15.0);  /* AquiferThickness */
  memcpy(record + 249, "Finite              ", 20);
  memcpy(record + 276, "Continuous Strip              ", 30);
}

/* The four exports at (t, x, y) through a raw record, in the order FL, IC, IL, IG. */
void bisol_raw_evaluate(double t, double x, double y, const double* weights, const double* nodes,
                        double out[4]) {
  unsigned char record[308];
  const TwoDimParams* p = (const TwoDimParams*)record;
  bisol_raw_record(record);
  cnrml_FL(p, t, x, y, &out[0]);
  cnrml_IC(p, t, x, y, &out[1], weights, nodes);
  cnrml_IL(p, t, x, y, &out[2], weights, nodes);
  cnrml_IG(p, t, x, y, &out[3], weights, nodes);
}
