// Indoor air model: soil textures, transport equations against hand evaluations of the formulas,
// the working record, the driver over regular and Monte Carlo terms, and the array sizing.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "air/core/helpers.h"
#include "air/core/indoor/indoor.h"
#include "air/core/tests/air_test.h"
#include "frame/state.h"

namespace air::indoor {
namespace {

using air::testing::AirTest;

ChemicalProperties Benzene() {
  ChemicalProperties c;
  c.ChemicalName = "Benzene";
  c.MolecularWeight = 78.11;
  c.VaporPressure = 0.125;
  c.Solubility = 1750;
  c.Koc = 62;
  c.AirDiffusion = 0.088;
  c.WaterDiffusion = 9.8e-6;
  c.HenryConstantRef = 0.00555;
  c.HenryReferenceTemperature = 298.15;
  c.NormalBoilingPoint = 353.24;
  c.CriticalTemperature = 562.16;
  c.VaporizationEnthalpy = 7342;
  return c;
}

// Toluene as the mixture tests take it: Benzene's data but for its name and the properties of a
// mixture's members.
ChemicalProperties MixtureToluene() {
  ChemicalProperties c = Benzene();
  c.ChemicalName = "Toluene";
  c.MolecularWeight = 92.14;
  c.VaporPressure = 0.037;
  c.Solubility = 526;
  c.NormalBoilingPoint = 383.8;
  c.CriticalTemperature = 591.8;
  return c;
}

std::string Marker(const std::string& base, int variable) {
  return "Monte Carlo" + std::string(12, ' ') + "|" + base + ": " + std::to_string(variable);
}

// Dimensionless Henry constant at ts, evaluated directly in double precision.
double Henry(const ChemicalProperties& c, double ts) {
  const double r = c.NormalBoilingPoint / c.CriticalTemperature;
  const double n = r < 0.57 ? 0.3 : (r <= 0.71 ? 0.74 * r - 0.116 : 0.41);
  const double dh = c.VaporizationEnthalpy *
                    std::pow((1 - ts / c.CriticalTemperature) / (1 - c.NormalBoilingPoint / c.CriticalTemperature), n);
  return c.HenryConstantRef * std::exp(-(dh / 1.9872) * (1 / ts - 1 / c.HenryReferenceTemperature)) / (8.205e-5 * ts);
}

class IndoorTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    Indoor() = IndoorModelData{};
    BuildSoilTextureTable();
    air::testing::Select({Benzene()});
    IndoorRecords().resize(2);
  }
  void TearDown() override {
    Indoor() = IndoorModelData{};
    AirTest::TearDown();
  }

  // Groundwater source below one sandy layer, crack intrusion, infinite source.
  static IndoorRecord Groundwater() {
    IndoorRecord r;
    r.ChemicalName = "Benzene";
    r.SourceType = 1;
    r.InitialConcentration = "0.001";
    r.SystemTemperature = "293.15";
    r.SoilLayerCount = 1;
    r.SoilLayers.resize(2);
    r.SoilLayers[1] = {1, "Sand", "0.375", "0.054", "1.66", "1e-8", "0.002", "300"};
    r.PressureDifferential = "40";
    r.AirViscosity = "1.81e-4";
    r.CrackDiffusionCoefficient = "0.005";
    r.CrackArea = "500";
    r.FoundationThickness = "10";
    r.CrackPerimeter = "4000";
    r.CrackDepth = "15";
    r.BuildingLength = "1000";
    r.BuildingWidth = "1000";
    r.BuildingHeight = "244";
    r.AirExchangeRate = "0.25";
    return r;
  }

  // The chain of Groundwater() with a given building height, evaluated directly.
  static double GroundwaterExpected(double height) {
    const ChemicalProperties c = Benzene();
    const double h = Henry(c, 293.15);
    const double cs = h * 0.001;
    const double tt = 0.375, tw = 0.054, ta = tt - tw;
    const double d = c.WaterDiffusion * std::pow(tw, 3.33) / (tt * tt) / h + c.AirDiffusion * std::pow(ta, 3.33) / (tt * tt);
    const double lt = 300, dt = d;  // one layer: LT / (LT / D)
    const double ab = 1e6, qb = 1e6 * height * 0.25 / 3600;
    const double rcrack = 500.0 / 4000;
    const double q = 40 * 2 * M_PI * 1e-8 * 4000 / (1.81e-4 * std::log(2 * 15 / rcrack));
    const double xi = q * 10 / (0.005 * 500);
    const double e = std::exp(xi);
    const double a = dt * ab * cs / (lt * qb);
    return a * e / (e + dt * ab / (lt * qb) + (e - 1) * dt * ab / (q * lt));
  }
};

// The model's number texts check what they write: a value that is not finite is an error, never a
// text; a finite one is written as the seven- or fifteen-digit print layout.
TEST_F(IndoorTest, NumberTextsRefuseValuesThatAreNotFinite) {
  struct Case {
    double value;
    int error;  // 0: written
  } cases[] = {{std::nan(""), frame::ErrDivisionByZero},
               {HUGE_VAL, frame::ErrOverflow},
               {-HUGE_VAL, frame::ErrOverflow},
               {0.1, 0}};
  for (const Case& c : cases) {
    for (bool single : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.value << (single ? " single" : " double"));
      try {
        const std::string text = single ? CheckedSingleText(static_cast<float>(c.value)) : DoubleText(c.value);
        EXPECT_EQ(c.error, 0) << text;
        EXPECT_EQ(text, " .1");
      } catch (const frame::RuntimeError& e) {
        EXPECT_EQ(e.number(), c.error);
      }
    }
  }
}

TEST_F(IndoorTest, SoilTextureLookupAndPermeability) {
  SoilTextureRow row;
  LookupSoilTexture("SANDY LOAM", row);
  EXPECT_EQ(row.Name, "Sandy Loam");
  LookupSoilTexture("sandy loam", row);
  EXPECT_FLOAT_EQ(row.DryBulkDensity, 1.62f);
  for (const char* miss : {" Sandy Loam", "Sandy", ""}) {
    LookupSoilTexture(miss, row);
    EXPECT_EQ(row.Name, "") << miss;
    EXPECT_EQ(row.Alpha, 0.0f);
  }
  LookupSoilTexture("Sand", row);
  EXPECT_NEAR(row.SaturatedConductivity, 26.78 / 3600, 1e-9);
  LookupSoilTexture("Clay", row);
  EXPECT_NEAR(row.SaturatedConductivity, 0.61 / 3600, 1e-10);

  const struct { const char* name; double kv; } cases[] = {
      {"Clay", 1.856e-9}, {"Sand", 9.906e-8}, {"Loam", 1.582e-9}, {"Sandy Loam", 5.342e-9}};
  for (const auto& c : cases) {
    LookupSoilTexture(c.name, row);
    EXPECT_NEAR(VaporPermeabilityFromTexture(row), c.kv, c.kv * 5e-4) << c.name;
  }
  // Every class's capillary height is 0.15 / (0.2 d) to the tabulated digits.
  for (size_t i = 1; i <= 12; ++i) {
    const auto& t = SoilTextureTable()[i];
    EXPECT_NEAR(t.CapillaryHeight, 0.15 / (0.2 * t.MeanParticleDiameter), 0.06 * t.CapillaryHeight) << t.Name;
  }
}

TEST_F(IndoorTest, HenryConstantAtSystemTemperature) {
  EXPECT_NEAR(HenryConstantAtTemperature(1, 283.15f), 0.1156, 5e-4);
  EXPECT_NEAR(HenryConstantAtTemperature(1, 298.15f), 0.2269, 5e-4);
  EXPECT_NEAR(HenryConstantAtTemperature(1, 298.15f), 0.00555 / (8.205e-5 * 298.15), 1e-5);
  // The Watson exponent's three ranges, against the direct evaluation.
  for (double tb : {0.5 * 562.16, 0.60 * 562.16, 0.75 * 562.16}) {
    Air().SelectedChemicals[0].NormalBoilingPoint = tb;
    const double expected = Henry(Air().SelectedChemicals[0], 283.15);
    EXPECT_NEAR(HenryConstantAtTemperature(1, 283.15f), expected, expected * 1e-5) << tb;
  }
}

TEST_F(IndoorTest, LayerAveragesAndSourceConcentration) {
  IndoorRecord w = Groundwater();
  w.SoilLayerCount = 2;
  w.SoilLayers.resize(3);
  w.SoilLayers[1] = {1, "", "0.4", "0.1", "1.4", "1e-8", "0.01", "100"};
  w.SoilLayers[2] = {2, "", "0.4", "0.5", "1.8", "3e-8", "0.02", "300"};
  AverageSoilLayerProperties(w);
  EXPECT_NEAR(StrictNumber(w.AverageBulkDensity), 1.7, 1e-6);
  EXPECT_NEAR(StrictNumber(w.AverageVaporPermeability), 2.5e-8, 1e-13);
  EXPECT_NEAR(StrictNumber(w.AverageOrganicCarbon), 0.0175, 1e-8);

  // With a capillary zone only the bulk density average takes it in.
  w.HasCapillaryZone = -1;
  LookupSoilTexture("Clay", w.CapillaryTexture);
  w.CapillaryZoneThickness = " 81.5";
  AverageSoilLayerProperties(w);
  EXPECT_NEAR(StrictNumber(w.AverageBulkDensity), (100 * 1.4 + 300 * 1.8 + 81.5 * 1.43) / 481.5, 1e-6);
  EXPECT_NEAR(StrictNumber(w.AverageVaporPermeability), 2.5e-8, 1e-13);

  w.HenryAtSystemTemperature = " .25";
  ComputeSourceVaporConcentration(1, w);
  EXPECT_DOUBLE_EQ(StrictNumber(w.SourceVaporConcentration), 0.25 * 0.001);
  w.SourceType = 3;
  ComputeSourceVaporConcentration(1, w);
  EXPECT_DOUBLE_EQ(StrictNumber(w.SourceVaporConcentration), 0.001);

  // Soil source: the second layer is saturated (water limited to the total porosity).
  w.SourceType = 0;
  ComputeSourceVaporConcentration(1, w);
  const double water = (100 * 0.1 + 300 * 0.4) / 400, air = 100 * 0.3 / 400.0, rho = 1.7, kd = 0.0175 * 62;
  EXPECT_NEAR(StrictNumber(w.SourceVaporConcentration), 0.001 * 0.25 * rho / (water + kd * rho + 0.25 * air), 1e-10);
}

TEST_F(IndoorTest, SoilDiffusivitySeriesAndGuards) {
  IndoorRecord w = Groundwater();
  w.SoilLayerCount = 2;
  w.SoilLayers.resize(3);
  w.SoilLayers[1] = {1, "", "0.4", "0.1", "1.4", "1e-8", "0.01", "100"};
  w.SoilLayers[2] = {2, "", "0.4", "0.6", "1.8", "3e-8", "0.02", "300"};
  w.HenryAtSystemTemperature = " .2";
  ComputeSoilDiffusivity(1, w);
  const double d1 = 9.8e-6 * std::pow(0.1, 3.33) / 0.16 / 0.2 + 0.088 * std::pow(0.3, 3.33) / 0.16;
  const double d2 = 9.8e-6 * std::pow(0.4, 3.33) / 0.16 / 0.2;  // saturated: no air term
  EXPECT_NEAR(StrictNumber(w.SoilEffectiveDiffusivity), 400 / (100 / d1 + 300 / d2), 1e-5 * 400 / (100 / d1 + 300 / d2));
  EXPECT_DOUBLE_EQ(StrictNumber(w.SourceDepth), 400);

  // Saturated layers and no Henry constant: no resistance, the diffusivity is written as 0.
  w.SoilLayers[1].WaterFilledPorosity = "0.4";
  w.HenryAtSystemTemperature = " 0";
  ComputeSoilDiffusivity(1, w);
  EXPECT_EQ(w.SoilEffectiveDiffusivity, " 0");
  EXPECT_DOUBLE_EQ(StrictNumber(w.SourceDepth), 400);

  w.SoilLayers[1].Thickness = "ten";
  EXPECT_THROW(ComputeSoilDiffusivity(1, w), frame::RuntimeError);

  // Layers of no thickness: the averages are a division by zero, not a text "NaN".
  w.SoilLayers[1].Thickness = "0";
  w.SoilLayers[2].Thickness = "0";
  w.AverageVaporPermeability = "before";
  EXPECT_THROW(AverageSoilLayerProperties(w), frame::RuntimeError);
  EXPECT_EQ(w.AverageVaporPermeability, "before");
}

TEST_F(IndoorTest, InfiniteAndFiniteSourceLimits) {
  AttenuationInputs a;
  a.SoilEffectiveDiffusivity = 0.01;
  a.FloorArea = 1e6;
  a.SourceDepth = 300;
  a.BuildingVentilationRate = 1.7e4;
  a.SourceVaporConcentration = 1e-4;
  a.FoundationThickness = 10;
  a.CrackDiffusionCoefficient = 0.005;
  a.CrackArea = 500;
  const double base = a.SoilEffectiveDiffusivity * a.FloorArea / (a.SourceDepth * a.BuildingVentilationRate);

  a.SoilGasFlowRate = 0;  // diffusion only
  EXPECT_DOUBLE_EQ(InfiniteSourceConcentration(a),
                   base * 1e-4 / (base + 1 + 0.01 * 1e6 * 10 / (0.005 * 500 * 300)));
  a.SoilGasFlowRate = 100 * 0.005 * 500 / 10;  // Peclet number 100: convective limit
  EXPECT_DOUBLE_EQ(InfiniteSourceConcentration(a), base * 1e-4 / (0.01 * 1e6 / (a.SoilGasFlowRate * 300) + 1));

  // Wall intrusion uses the wall path over the floor area.
  a.IntrusionType = 1;
  a.WallThickness = 20;
  a.WallDiffusivity = 0.002;
  a.SoilGasFlowRate = 1;
  const double xi = 1 * 20 / (0.002 * 1e6), e = std::exp(xi);
  EXPECT_NEAR(InfiniteSourceConcentration(a),
              base * 1e-4 * e / (e + base + (e - 1) * 0.01 * 1e6 / (1 * 300)), 1e-15);

  // Finite source exhausted within the interval: mass over ventilated volume.
  a.SourceSolution = 1;
  a.AverageBulkDensity = 1.7;
  a.InitialConcentration = 1e-6;
  a.InitialContaminationThickness = " 1";
  a.InitialSourceSeparation = " 300";
  a.ExposureInterval = " 1E+12";
  const double m0 = 1e-6 * 1.7 * 1 * 1e6;
  EXPECT_NEAR(ComputeIndoorConcentration(a), m0 / (1e12 * 1.7e4), 1e-6 * m0 / (1e12 * 1.7e4));
  // A short interval: the time-averaged formula lies below the infinite-source value.
  a.ExposureInterval = " 1000";
  const double finite = ComputeIndoorConcentration(a);
  a.SourceSolution = 0;
  EXPECT_GT(finite, 0);
  EXPECT_LT(finite, ComputeIndoorConcentration(a) * 1.0001);
}

// Small Peclet numbers, where e^Pe − 1 formed from e^Pe keeps about eight digits. The reference is the
// closed form at 50 digits (mpmath) from the same binary inputs.
TEST_F(IndoorTest, InfiniteSourceKeepsItsDigitsAtSmallPecletNumbers) {
  AttenuationInputs a;
  a.SoilEffectiveDiffusivity = 0.01;
  a.FloorArea = 1e6;
  a.SourceVaporConcentration = 1;
  a.SourceDepth = 100;
  a.BuildingVentilationRate = 1e4;
  a.FoundationThickness = 10;
  a.CrackDiffusionCoefficient = 0.01;
  a.CrackArea = 100;
  const struct {
    double flow, expected;  // Pe = flow·1e1
  } rows[] = {{5e-11, 9.9899101932023933e-6},  {1.03e-10, 9.9899101958471013e-6}, {2e-10, 9.9899102006874159e-6},
              {1e-9, 9.9899102406075366e-6},  {3e-8, 9.9899116877119841e-6},    {1e-7, 9.9899151807232942e-6}};
  for (const auto& row : rows) {
    a.SoilGasFlowRate = row.flow;
    EXPECT_NEAR(InfiniteSourceConcentration(a), row.expected, 1e-13 * row.expected) << row.flow;
  }
}

TEST_F(IndoorTest, WallDiffusivity) {
  IndoorRecord w = Groundwater();
  w.IntrusionType = 1;
  w.HenryAtSystemTemperature = " .2";
  w.WallLayerCount = 2;
  w.WallLayers.resize(3);
  w.WallLayers[1] = {1, "0.3", "0.05", "2", "10"};  // air-filled porosity 0.3 - 0.05 * 2 = 0.2
  w.WallLayers[2] = {2, "0.25", "0.05", "2", "5"};
  ComputeWallDiffusivity(1, w);
  const double d1 = 9.8e-6 * std::pow(0.1, 3.33) / 0.09 / 0.2 + 0.088 * std::pow(0.2, 3.33) / 0.09;
  const double d2 = 9.8e-6 * std::pow(0.1, 3.33) / 0.0625 / 0.2 + 0.088 * std::pow(0.15, 3.33) / 0.0625;
  EXPECT_NEAR(StrictNumber(w.WallDiffusivity), 15 / (10 / d1 + 5 / d2), 1e-12);
  EXPECT_DOUBLE_EQ(StrictNumber(w.WallThickness), 15);
  w.WallLayers[1] = {1, "0.1", "0.05", "2", "10"};
  w.WallLayerCount = 1;
  ComputeWallDiffusivity(1, w);
  EXPECT_NEAR(StrictNumber(w.WallDiffusivity), 9.8e-6 * std::pow(0.1, 3.33) / 0.01 / 0.2, 1e-15);
  // Crack intrusion leaves the wall results alone.
  w.IntrusionType = 0;
  w.WallDiffusivity = "kept";
  ComputeWallDiffusivity(1, w);
  EXPECT_EQ(w.WallDiffusivity, "kept");
}

TEST_F(IndoorTest, WorkingRecordCarriesSamplesAndNormalises) {
  IndoorRecord& s = IndoorRecords()[1];
  s = Groundwater();
  s.SystemTemperature = Marker("293", 2);
  s.SoilLayers[1].Texture = Marker("Sand", 1);
  s.BuildingLength = "1e3";
  s.BuildingWidth = "wide";
  s.BuildingHeight = "250";
  IndoorStore().Samples.ReDim(2, 2, 1);
  IndoorStore().Samples(2, 2, 1) = 301.5;
  IndoorRecord w;
  BuildIndoorWorkingRecord(1, 2, w);
  EXPECT_EQ(w.SystemTemperature, " 301.5");
  EXPECT_EQ(w.InitialConcentration, "0.001");
  EXPECT_EQ(w.BuildingLength, " 1000");
  EXPECT_EQ(w.BuildingWidth, " 0");
  EXPECT_EQ(w.BuildingHeight, " 250");
  EXPECT_EQ(w.SoilLayers[1].Texture, "");
  EXPECT_EQ(w.SoilLayers[1].Thickness, "300");
  // The marked texture alone does not make a Monte Carlo run.
  s.SystemTemperature = "293.15";
  EXPECT_FALSE(HasIndoorMonteCarloInput(1));
  s.SoilLayers[1].Thickness = Marker("300", 1);
  EXPECT_TRUE(HasIndoorMonteCarloInput(1));
  // Capillary inputs count only for a groundwater source with a capillary zone.
  s.SoilLayers[1].Thickness = "300";
  s.CapillaryZoneHeight = Marker("10", 1);
  s.SourceType = 0;
  s.HasCapillaryZone = -1;
  EXPECT_FALSE(HasIndoorMonteCarloInput(1));
  s.SourceType = 1;
  EXPECT_TRUE(HasIndoorMonteCarloInput(1));
}

TEST_F(IndoorTest, RegularRunMatchesHandChain) {
  IndoorRecords()[1] = Groundwater();
  int draws = 0;
  Indoor().Progress = [&](int total, int current) {
    ++draws;
    EXPECT_EQ(total, 1);
    EXPECT_EQ(current, 1);
  };
  ComputeIndoor(1);
  EXPECT_EQ(draws, 1);
  const IndoorRecord& r = IndoorRecords()[1];
  const double expected = GroundwaterExpected(244);
  EXPECT_NEAR(StrictNumber(r.BuildingConcentration), expected, expected * 2e-4);
  EXPECT_NEAR(StrictNumber(r.FloorArea), 1e6, 1e-3);
  EXPECT_FALSE(r.SoilGasFlowRate.empty());
}

// The whole single-source chain in double precision, straight from the record's texts.
double HandConcentration(const IndoorRecord& r, const ChemicalProperties& c) {
  auto v = [](const std::string& text) { return std::stod(text); };
  const double ts = v(r.SystemTemperature), henry = Henry(c, ts);
  const bool capillary = r.SourceType == 1 && r.HasCapillaryZone != 0;
  double hcz = 0, dcz = 1, rhocz = 0;
  if (capillary) {
    const SoilTextureRow& t = r.CapillaryTexture;
    const double tt = v(r.CapillaryTotalPorosity);
    const double tw = std::min(tt, t.ResidualWaterContent + (t.SaturatedWaterContent - t.ResidualWaterContent) /
                                       std::pow(1 + std::pow(t.Alpha * v(r.CapillaryZoneHeight), t.N), t.M));
    dcz = (c.AirDiffusion * std::pow(tt - tw, 3.33) + c.WaterDiffusion / henry * std::pow(tw, 3.33)) / (tt * tt);
    hcz = 0.15 / (0.2 * t.MeanParticleDiameter);
    rhocz = t.DryBulkDensity;
  }
  double sh = 0, srho = 0, sk = 0, sf = 0, swater = 0, sair = 0, resistance = 0;
  for (int i = 1; i <= r.SoilLayerCount; ++i) {
    const SoilLayer& l = r.SoilLayers[static_cast<size_t>(i)];
    const double h = v(l.Thickness), tt = v(l.TotalPorosity), tw = std::min(tt, v(l.WaterFilledPorosity)), ta = tt - tw;
    sh += h;
    srho += h * v(l.DryBulkDensity);
    sk += h * v(l.VaporPermeability);
    sf += h * v(l.OrganicCarbonFraction);
    swater += h * tw;
    sair += h * ta;
    resistance += h / (c.WaterDiffusion * std::pow(tw, 3.33) / (tt * tt) / henry +
                       (ta > 0 ? c.AirDiffusion * std::pow(ta, 3.33) / (tt * tt) : 0));
  }
  const double rhobar = (srho + hcz * rhocz) / (sh + hcz), kv = sk / sh;
  double cs;
  if (r.SourceType == 1)
    cs = henry * v(r.InitialConcentration);
  else if (r.SourceType == 3)
    cs = v(r.InitialConcentration);
  else
    cs = v(r.InitialConcentration) * henry * (srho / sh) /
         (swater / sh + sf / sh * c.Koc * (srho / sh) + henry * sair / sh);
  const double lt = sh + hcz, dt = lt / (resistance + (capillary ? hcz / dcz : 0));
  const double ab = v(r.BuildingLength) * v(r.BuildingWidth), qb = ab * v(r.BuildingHeight) * v(r.AirExchangeRate) / 3600;
  double q, lf, df, af;
  if (r.IntrusionType == 0) {
    const double x = v(r.CrackPerimeter), ac = v(r.CrackArea);
    q = v(r.PressureDifferential) * 2 * M_PI * kv * x / (v(r.AirViscosity) * std::log(2 * v(r.CrackDepth) / (ac / x)));
    lf = v(r.FoundationThickness);
    df = v(r.CrackDiffusionCoefficient);
    af = ac;
  } else {
    double lw = 0, rw = 0;
    for (int i = 1; i <= r.WallLayerCount; ++i) {
      const WallLayer& l = r.WallLayers[static_cast<size_t>(i)];
      const double phi = v(l.Porosity), tw = v(l.BulkDensity) * v(l.MoistureContent), ta = phi - tw;
      lw += v(l.Thickness);
      rw += v(l.Thickness) / (c.WaterDiffusion * std::pow(tw, 3.33) / (phi * phi) / henry +
                              (ta > 0 ? c.AirDiffusion * std::pow(ta, 3.33) / (phi * phi) : 0));
    }
    q = v(r.SoilGasFlowRate);
    lf = lw;
    df = lw / rw;
    af = ab;
  }
  if (r.SourceSolution == 0) {
    const double xi = q * lf / (df * af), e = std::exp(xi);
    return dt * ab * cs / (lt * qb) * e / (e + dt * ab / (lt * qb) + (e - 1) * dt * ab / (q * lt));
  }
  const double cr = v(r.InitialConcentration), tau = v(r.ExposureInterval), dhc = v(r.InitialContaminationThickness),
               lt0 = v(r.InitialSourceSeparation);
  const double beta = dt * ab * (1 - std::exp(-q * lf / (df * af))) / (q * lt0) + 1;
  const double psi = dt * cs / (lt0 * lt0 * rhobar * cr);
  const double depletion = (std::pow(dhc / lt0 + beta, 2) - beta * beta) / (2 * psi);
  const double m0 = cr * rhobar * dhc * ab;
  if (tau >= depletion) return m0 / (tau * qb);
  return m0 * lt0 * (std::sqrt(beta * beta + 2 * psi * tau) - beta) / (dhc * tau * qb);
}

TEST_F(IndoorTest, EverySourceAndIntrusionKindMatchesHandChain) {
  // Soil without residual phase, two layers, crack, finite source.
  IndoorRecord soil = Groundwater();
  soil.SourceType = 0;
  soil.SourceSolution = 1;
  soil.InitialConcentration = "1e-5";
  soil.SystemTemperature = "288";
  soil.SoilLayerCount = 2;
  soil.SoilLayers.resize(3);
  soil.SoilLayers[1] = {1, "Loam", "0.399", "0.148", "1.59", "1.582e-9", "0.006", "100"};
  soil.SoilLayers[2] = {2, "Sandy Loam", "0.387", "0.103", "1.62", "5.342e-9", "0.002", "200"};
  soil.FoundationThickness = "15";
  soil.ExposureInterval = "3.15e7";  // within the depletion time
  soil.InitialContaminationThickness = "100";
  soil.InitialSourceSeparation = "300";
  // Groundwater below a loam capillary zone, two wall layers.
  IndoorRecord capillary = Groundwater();
  capillary.HasCapillaryZone = -1;
  LookupSoilTexture("Loam", capillary.CapillaryTexture);
  capillary.CapillaryZoneHeight = "37.5";
  capillary.CapillaryTotalPorosity = "0.399";
  capillary.SoilLayers[1] = {1, "Sandy Loam", "0.387", "0.103", "1.62", "5.342e-9", "0.002", "200"};
  capillary.IntrusionType = 1;
  capillary.SoilGasFlowRate = "83.3";
  capillary.WallLayerCount = 2;
  capillary.WallLayers.resize(3);
  capillary.WallLayers[1] = {1, "0.3", "0.05", "2", "10"};
  capillary.WallLayers[2] = {2, "0.25", "0.04", "1.9", "5"};
  // Soil gas through the same walls, a finite source exhausted within the interval.
  IndoorRecord gas = capillary;
  gas.SourceType = 3;
  gas.HasCapillaryZone = 0;
  gas.InitialConcentration = "2e-6";
  gas.SourceSolution = 1;
  gas.ExposureInterval = "3.15e7";
  gas.InitialContaminationThickness = "50";
  gas.InitialSourceSeparation = "200";

  const std::pair<const char*, IndoorRecord> cases[] = {{"soil", soil}, {"capillary", capillary}, {"soil gas", gas}};
  for (const auto& [what, record] : cases) {
    IndoorRecords()[1] = record;
    ComputeIndoor(1);
    const double expected = HandConcentration(record, Benzene());
    EXPECT_NEAR(StrictNumber(IndoorRecords()[1].BuildingConcentration), expected, expected * 1e-5) << what;
  }
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(IndoorTest, UnreadableInputEndsTheRunWithoutAResult) {
  IndoorRecords()[1] = Groundwater();
  IndoorRecords()[1].SystemTemperature = "warm";
  IndoorRecords()[1].BuildingConcentration = "before";
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  try {
    ComputeIndoor(1);
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrTypeMismatch);
  }
  EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default);
  EXPECT_EQ(IndoorRecords()[1].BuildingConcentration, "");  // a failed run is no result, nor the one before
}

TEST_F(IndoorTest, MonteCarloRunFillsTermsAndStopOrNoTermsLeaveNoResult) {
  IndoorRecords()[1] = Groundwater();
  IndoorRecords()[1].BuildingHeight = Marker("244", 1);
  IndoorStore().Iterations = 3;
  DimIndoorArrays(1, 3, 1, 1);
  IndoorStore().Samples(1, 1, 1) = 250;
  IndoorStore().Samples(1, 2, 1) = 500;
  ComputeIndoor(1);
  EXPECT_EQ(IndoorRecords()[1].BuildingConcentration, "Monte Carlo");
  EXPECT_NEAR(Indoor().IndoorTermResults(1, 1), GroundwaterExpected(250), GroundwaterExpected(250) * 2e-4);
  EXPECT_NEAR(Indoor().IndoorTermResults(2, 1), GroundwaterExpected(500), GroundwaterExpected(500) * 2e-4);

  // Stop after the first term: the chemical is not calculated.
  IndoorStore().Samples(1, 1, 1) = 300;
  Indoor().Progress = [](int, int) { frame::App().StopRequested = true; };
  EXPECT_FALSE(ComputeIndoor(1));
  EXPECT_FALSE(frame::App().StopRequested);
  EXPECT_EQ(IndoorRecords()[1].BuildingConcentration, "");
  Indoor().Progress = {};

  // One iteration: no term to calculate; the run is refused with a message, not calculated.
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  IndoorRecords()[1].BuildingConcentration = "Monte Carlo";
  IndoorStore().Iterations = 1;
  EXPECT_FALSE(ComputeIndoor(1));
  EXPECT_EQ(IndoorRecords()[1].BuildingConcentration, "");
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_NE(told.Kept().back().prompt.find("Please generate the samples first"), std::string::npos);
}

TEST_F(IndoorTest, RunWithAnotherTermCountClearsTheOtherMonteCarloChemicalsWithOneMessage) {
  ChemicalProperties toluene = Benzene();
  toluene.ChemicalName = "Toluene";
  air::testing::Select({Benzene(), toluene});
  IndoorRecords().assign(3, IndoorRecord{});
  for (int c = 1; c <= 2; ++c) {
    IndoorRecords()[static_cast<size_t>(c)] = Groundwater();
    IndoorRecords()[static_cast<size_t>(c)].BuildingHeight = Marker("244", 1);
  }
  IndoorStore().Iterations = 3;
  DimIndoorArrays(2, 3, 1, 1);
  for (int t = 1; t <= 2; ++t) IndoorStore().Samples(1, t, 1) = 250.0 * t;
  ASSERT_TRUE(ComputeIndoor(1));
  ASSERT_EQ(IndoorRecords()[1].BuildingConcentration, "Monte Carlo");

  // Generate again with 5 iterations for the second chemical and calculate it.
  IndoorStore().Iterations = 5;
  IndoorStore().Samples.ReDim(1, 4, 2);
  for (int t = 1; t <= 4; ++t) IndoorStore().Samples(1, t, 2) = 200.0 + t;
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  ASSERT_TRUE(ComputeIndoor(2));
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(told.Kept().back().title, "Monte Carlo Results");
  EXPECT_NE(told.Kept().back().prompt.find("  Benzene\r"), std::string::npos) << told.Kept().back().prompt;
  EXPECT_EQ(told.Kept().back().prompt.find("Toluene"), std::string::npos);
  EXPECT_EQ(IndoorRecords()[1].BuildingConcentration, "");  // not "Monte Carlo" over zeros
  EXPECT_EQ(IndoorRecords()[2].BuildingConcentration, "Monte Carlo");
  EXPECT_NEAR(Indoor().IndoorTermResults(4, 2), GroundwaterExpected(204), GroundwaterExpected(204) * 2e-4);

  // Another run of the same count clears nothing and says nothing.
  ASSERT_TRUE(ComputeIndoor(2));
  EXPECT_EQ(told.Kept().size(), 1u);
}

// A sampled crack geometry that the soil-gas flow cannot take (crack radius Ac / Xcrack at or above
// twice the crack depth Zcrack, 500 / 4000 against 2 * 15 typed) ends the run at that term.
TEST_F(IndoorTest, SampledCrackGeometryOutsideTheFlowFormulaEndsTheRunNamingInputAndTerm) {
  struct Case {
    std::string IndoorRecord::*field;
    const char* base;
    double bad;  // term 2
    double good;
    const char* named;
  };
  const Case cases[] = {
      {&IndoorRecord::CrackDepth, "15", 0.05, 15, "The sampled Crack Depth below Grade (Zcrack) 0.05 cm of term 2 is not above half the crack radius (Ac / Xcrack = 0.125 cm), 0.0625 cm."},
      {&IndoorRecord::CrackDepth, "15", -1, 15, "Crack Depth below Grade (Zcrack) -1 cm of term 2 is not above zero"},
      {&IndoorRecord::CrackArea, "500", 120000, 500, "The sampled Area of Cracks (Ac) 120000 cm of term 2"},
      {&IndoorRecord::CrackPerimeter, "4000", 10, 4000, "The sampled Floor-Wall Seam Perimeter (Xcrack) 10 cm of term 2"},
  };
  for (const Case& c : cases) {
    IndoorRecords()[1] = Groundwater();
    IndoorRecords()[1].*c.field = Marker(c.base, 1);
    IndoorStore().Iterations = 4;
    DimIndoorArrays(1, 4, 1, 1);
    IndoorStore().Samples(1, 1, 1) = c.good;
    IndoorStore().Samples(1, 2, 1) = c.bad;
    IndoorStore().Samples(1, 3, 1) = c.good;
    platform::testing::ScriptedMessages messages;
    RunMessages told;  // what the run tells, for the window to show after it
    EXPECT_FALSE(ComputeIndoor(1)) << c.named;
    ASSERT_EQ(told.Kept().size(), 1u) << c.named;
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_NE(told.Kept().back().prompt.find(c.named), std::string::npos) << told.Kept().back().prompt;
    EXPECT_EQ(told.Kept().back().title, "Error Information");
    EXPECT_EQ(IndoorRecords()[1].BuildingConcentration, "") << c.named;
    EXPECT_EQ(IndoorRecords()[1].*c.field, Marker(c.base, 1));
  }
  // Zcrack just above half the crack radius (0.0625 cm) is taken.
  IndoorRecords()[1] = Groundwater();
  IndoorRecords()[1].CrackDepth = Marker("15", 1);
  for (int t = 1; t <= 3; ++t) IndoorStore().Samples(1, t, 1) = 0.07;
  platform::testing::ScriptedMessages none;
  EXPECT_TRUE(ComputeIndoor(1));
  EXPECT_TRUE(none.Boxes().empty());
  EXPECT_GT(Indoor().IndoorTermResults(2, 1), 0);
}

// A residual phase that does not converge is told once after the run, with the terms it concerns.
TEST_F(IndoorTest, MixtureNotConvergedIsOneMessageNamingItsTerms) {
  ChemicalProperties toluene = Benzene();
  toluene.ChemicalName = "Toluene";
  air::testing::Select({Benzene(), toluene});
  struct Case {
    std::vector<int> terms;
    bool monteCarlo;
    const char* where;  // nullptr: no message
  } cases[] = {{{}, true, nullptr}, {{3}, true, " passes in term 3;"}, {{2, 4, 5}, true, " passes in terms 2, 4, 5;"},
               {{1}, false, " passes;"}};
  for (const Case& c : cases) {
    platform::testing::ScriptedMessages messages;
    RunMessages told;
    ReportMixtureNotConverged(c.terms, c.monteCarlo);
    ASSERT_EQ(told.Kept().size(), c.where ? 1u : 0u);
    EXPECT_TRUE(messages.Boxes().empty());
    if (!c.where) continue;
    EXPECT_EQ(told.Kept().back().title, "Chemical Mixture");
    EXPECT_EQ(told.Kept().back().prompt, std::string("The residual phase of the chemical mixture (Benzene, Toluene) did not "
                                                  "converge in 10000") + c.where +
                                          "\rits mole fractions and concentrations are those of the last pass.");
  }
}

// Through the run: a mixture whose residual phase forms only in term 2 (Benzene's sampled initial
// concentration), with the pass limit lowered to one pass, is named once with that term; with the
// full limit it converges and nothing is told. A regular run names no term.
TEST_F(IndoorTest, MixtureNotConvergedInARunIsOneMessageNamingItsTerms) {
  air::testing::Select({Benzene(), MixtureToluene()});
  auto mixture = [](const std::string& benzene) {
    IndoorRecords().resize(3);
    IndoorRecord& m = IndoorRecords()[1];
    m = Groundwater();
    m.SourceType = 2;
    SizeMixtureArrays(2, m);
    m.MixtureNames = {"", "Benzene", "Toluene"};
    m.MixtureInitialConcentrations = {"", benzene, "1"};
    m.ContaminatedSoilVolume = "1e6";
  };
  struct Case {
    int passes;
    bool monteCarlo;
    const char* told;  // nullptr: nothing
  } cases[] = {{1, true, " did not converge in 1 passes in term 2;"},
               {kResidualPasses, true, nullptr},
               {1, false, " did not converge in 1 passes;"}};
  for (const Case& c : cases) {
    if (c.monteCarlo) {
      mixture(Marker("1", 1));
      IndoorStore().Iterations = 4;
      DimIndoorArrays(2, 4, 1, 1);
      const double drawn[] = {1, 50000, 1};
      for (int t = 1; t <= 3; ++t) IndoorStore().Samples(1, t, 1) = drawn[t - 1];
    } else {
      mixture("50000");
    }
    platform::testing::ScriptedMessages messages;
    RunMessages told;
    EXPECT_TRUE(ComputeIndoor(1, c.passes)) << c.passes;
    EXPECT_TRUE(messages.Boxes().empty());
    ASSERT_EQ(told.Kept().size(), c.told ? 1u : 0u) << c.passes << " " << c.monteCarlo;
    if (!c.told) continue;
    EXPECT_EQ(told.Kept()[0].kind, RunMessageKind::MixtureNotConverged);
    EXPECT_NE(told.Kept()[0].prompt.find(std::string("(Benzene, Toluene)") + c.told), std::string::npos)
        << told.Kept()[0].prompt;
    EXPECT_EQ(told.Kept()[0].numbers, c.monteCarlo ? std::vector<int>{2} : std::vector<int>{1});
  }
}

TEST_F(IndoorTest, MixtureVaporPressureAndSingleMemberResidualPhase) {
  ChemicalProperties c = Benzene();
  c.VaporPressure = 0.1;
  c.NormalBoilingPoint = 353.2;
  air::testing::Select({c});
  IndoorRecord w = Groundwater();
  w.SourceType = 2;
  SizeMixtureArrays(1, w);
  w.SoilLayers[1].OrganicCarbonFraction = "0";
  w.MixtureInitialConcentrations[1] = "200000";  // far beyond what gas and water hold
  w.ContaminatedSoilVolume = "1e6";
  for (double ts : {298.15, 353.2}) {
    w.SystemTemperature = DoubleText(ts);
    ComputeMixtureSourceConcentrations(w);
    const double p = StrictNumber(w.MixtureVaporPressures[1]);
    EXPECT_NEAR(p, ts == 298.15 ? 0.1 : 1.0, 1e-5);
    EXPECT_GE(StrictNumber(w.EquivalentMoleFractions[1]), 1);
    EXPECT_NEAR(StrictNumber(w.ResidualMoleFractions[1]), 1, 1e-3);
    EXPECT_NEAR(StrictNumber(w.MixtureSourceConcentrations[1]), p * c.MolecularWeight / (82.05 * ts),
                2e-3 * p * c.MolecularWeight / (82.05 * ts));
  }
}

TEST_F(IndoorTest, MixtureRunWritesEveryMember) {
  air::testing::Select({Benzene(), MixtureToluene()});
  IndoorRecords().resize(3);
  IndoorRecord& m = IndoorRecords()[1];
  m = Groundwater();
  m.SourceType = 2;
  SizeMixtureArrays(2, m);
  m.MixtureNames = {"", "Benzene", "Toluene"};
  m.MixtureInitialConcentrations[1] = "10";
  m.MixtureInitialConcentrations[2] = "20";
  m.ContaminatedSoilVolume = "1e6";
  m.ExposureInterval = Marker("1", 1);  // finite-source inputs of a mixture are never sampled
  IndoorRecords()[2].ChemicalName = "own";
  ComputeIndoor(1);
  for (int k = 1; k <= 2; ++k) {
    const double c = StrictNumber(m.MixtureBuildingConcentrations[static_cast<size_t>(k)]);
    EXPECT_GT(c, 0) << k;
    EXPECT_LT(c, StrictNumber(m.MixtureSourceConcentrations[static_cast<size_t>(k)])) << k;
  }
  EXPECT_EQ(IndoorRecords()[2].ChemicalName, "own");
  EXPECT_TRUE(IndoorRecords()[2].MixtureBuildingConcentrations.empty());
}

TEST_F(IndoorTest, ResidualPhaseMixtureMatchesHandIteration) {
  // The mixture Toluene with its own partitioning, diffusion and vaporization data as well.
  ChemicalProperties toluene = MixtureToluene();
  toluene.Koc = 140;
  toluene.AirDiffusion = 0.087;
  toluene.WaterDiffusion = 8.6e-6;
  toluene.HenryConstantRef = 0.00664;
  toluene.VaporizationEnthalpy = 7930;
  const std::vector<ChemicalProperties> members = {Benzene(), toluene};
  air::testing::Select(members);
  IndoorRecords().resize(3);
  IndoorRecord& m = IndoorRecords()[1];
  m = Groundwater();
  m.SourceType = 2;
  m.SystemTemperature = "288";
  m.SoilLayerCount = 2;
  m.SoilLayers.resize(3);
  m.SoilLayers[1] = {1, "Loam", "0.399", "0.148", "1.59", "1.582e-9", "0.003", "100"};
  m.SoilLayers[2] = {2, "Sandy Loam", "0.387", "0.1", "1.6", "5.342e-9", "0.002", "200"};
  SizeMixtureArrays(2, m);
  m.MixtureNames = {"", "Benzene", "Toluene"};
  m.MixtureInitialConcentrations = {"", "5000", "10000"};
  m.ContaminatedSoilVolume = "1e6";
  IndoorRecord w;
  BuildIndoorWorkingRecord(1, 1, w);
  ComputeMixtureSourceConcentrations(w);
  ComputeIndoor(1);

  // Hand evaluation: deepest layer for water and soil, thickness-weighted averages, Raoult's law.
  const double ts = 288, volume = 1e6, nw = volume * 0.1 / 18, ms = volume * 1.6;
  const double foc = (100 * 0.003 + 200 * 0.002) / 300, air = (100 * 0.399 + 200 * 0.387 - 100 * 0.148 - 200 * 0.1) / 300,
               kv = (100 * 1.582e-9 + 200 * 5.342e-9) / 300;
  const double conc[] = {5000, 10000};
  double p[2], n[2], g[2], a[2];
  for (size_t i = 0; i < 2; ++i) {
    const ChemicalProperties& c = members[i];
    const double t0 = c.HenryReferenceTemperature, tb = c.NormalBoilingPoint;
    p[i] = c.VaporPressure * std::exp(std::log(c.VaporPressure) * (t0 * tb / (tb - t0)) * (1 / ts - 1 / t0));
    n[i] = 1e-6 * conc[i] * ms / c.MolecularWeight;
    const double k = c.MolecularWeight * 55.55 / (p[i] * c.Solubility);
    g[i] = p[i] * air * volume / (ts * 82.05);
    a[i] = nw / k + ms * foc * c.Koc / (18 * k);
  }
  ASSERT_GE(n[0] / (g[0] + a[0]) + n[1] / (g[1] + a[1]), 1);  // a residual phase
  double total = 0.1 * nw;
  for (int pass = 0; pass < 100000; ++pass) {
    const double next = total * (n[0] / (g[0] + total + a[0]) + n[1] / (g[1] + total + a[1]));
    if (std::fabs(next - total) < 1e-12) break;
    total = next;
  }
  const double ab = 1e6, qb = 1e6 * 244 * 0.25 / 3600;
  const double q = 40 * 2 * M_PI * kv * 4000 / (1.81e-4 * std::log(2 * 15 / (500.0 / 4000)));
  for (size_t i = 0; i < 2; ++i) {
    const ChemicalProperties& c = members[i];
    const double x = n[i] / (g[i] + total + a[i]);
    EXPECT_NEAR(StrictNumber(w.ResidualMoleFractions[i + 1]), x, x * 1e-4) << c.ChemicalName;
    const double cs = p[i] * x * c.MolecularWeight / (ts * 82.05);
    EXPECT_NEAR(StrictNumber(m.MixtureSourceConcentrations[i + 1]), cs, cs * 1e-4) << c.ChemicalName;
    const double henry = Henry(c, ts);
    double resistance = 0;
    for (const auto& [h, tt, tw] : {std::tuple{100.0, 0.399, 0.148}, std::tuple{200.0, 0.387, 0.1}})
      resistance += h / (c.WaterDiffusion * std::pow(tw, 3.33) / (tt * tt) / henry +
                         c.AirDiffusion * std::pow(tt - tw, 3.33) / (tt * tt));
    const double dt = 300 / resistance, xi = q * 10 / (0.005 * 500), e = std::exp(xi);
    const double expected = dt * ab * cs / (300 * qb) * e / (e + dt * ab / (300 * qb) + (e - 1) * dt * ab / (q * 300));
    EXPECT_NEAR(StrictNumber(m.MixtureBuildingConcentrations[i + 1]), expected, expected * 1e-4) << c.ChemicalName;
  }
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(IndoorTest, DimIndoorArraysKeepsOnlyAcrossChemicalGrowth) {
  DimIndoorArrays(1, 3, 2, 2);
  Indoor().IndoorTermResults(2, 1) = 7;
  IndoorStore().Samples(2, 2, 1) = 8;
  IndoorStore().InputRows(2, 1).VariableName = "x";
  DimIndoorArrays(2, 3, 2, 2);
  EXPECT_EQ(Indoor().IndoorTermResults(2, 1), 7);
  EXPECT_EQ(IndoorStore().Samples(2, 2, 1), 8);
  EXPECT_EQ(IndoorStore().InputRows(2, 1).VariableName, "x");
  EXPECT_EQ(Indoor().IndoorTermResults.ChemicalHigh(), 2);
  DimIndoorArrays(2, 4, 2, 2);
  EXPECT_EQ(Indoor().IndoorTermResults(2, 1), 0);
  EXPECT_EQ(IndoorStore().Samples(2, 2, 1), 0);
  DimIndoorArrays(2, 0, 2, 2);
  EXPECT_EQ(Indoor().IndoorTermResults.TermHigh(), 0);
  EXPECT_EQ(IndoorStore().Samples.TermHigh(), 0);
}

}  // namespace
}  // namespace air::indoor
