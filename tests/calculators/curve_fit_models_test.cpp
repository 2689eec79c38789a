// The least-squares models against fits computed independently: the linear models by exact
// rational arithmetic (Python's fractions on the normal equations), the logarithmic model and the
// least-squares minima of the exponential and power models with mpmath at 50 digits
// (tests/calculators/curve_fit_reference.py prints every value below); the NIST StRD reference problems
// against their certified values; data with known exact answers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/model/curve_fit_models.h"

namespace {

std::vector<CurvePoint> Points(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<CurvePoint> points;
  for (std::size_t i = 0; i < xs.size(); ++i) points.push_back({xs[i], ys[i]});
  return points;
}

// Agreement to `digits` significant digits: the log relative error of the StRD reports.
::testing::AssertionResult Agrees(double actual, double expected, int digits = 9) {
  const double error = std::fabs(actual - expected);
  const double allowed = std::pow(10.0, -digits) * (expected == 0 ? 1 : std::fabs(expected));
  if (error <= allowed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                       << error / std::fabs(expected) << " relative";
}

void ExpectFit(const CurveFit& fit, const std::vector<double>& coefficients, double rSquared, double sse,
               int digits = 9) {
  ASSERT_TRUE(fit.Succeeded()) << "status " << static_cast<int>(fit.status);
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    EXPECT_TRUE(Agrees(fit.coefficients[i], coefficients[i], digits)) << "coefficient " << i + 1;
  EXPECT_TRUE(Agrees(fit.rSquared, rSquared, digits)) << "r2";
  EXPECT_TRUE(Agrees(fit.sse, sse, digits)) << "SSE";
}

struct ReferenceFit {
  const char* what;
  int code;
  std::vector<double> x, y;
  std::vector<double> coefficients;  // as CurveFit holds them
  double rSquared, sse;
};

// Reference values printed by curvefit_reference.py to 17 digits.
const std::vector<ReferenceFit> ReferenceFits = {
    // By hand: mean X 3, mean Y 6.02, Sxy 19.9, Sxx 10, Syy 39.708; B = 1.99, A = 0.05,
    // r2 = 1.99 * 19.9 / 39.708, SSE = 39.708 - 39.601.
    {"line", CurveModelLine, {1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}, {0.05, 1.99}, 39.601 / 39.708, 0.107},
    {"exponential",
     CurveModelExponential,
     {0, 1, 2, 3, 4, 5, 6},
     {5.1, 3.0, 1.9, 1.1, 0.72, 0.41, 0.26},
     {5.0749991458138703, -0.50285953341845625},
     0.99947141167046193,
     0.0096723055866956892},
    {"power",
     CurveModelPower,
     {1, 2, 3, 4, 5, 6},
     {2.9, 8.6, 15.3, 24.1, 33.2, 44.5},
     {2.9112583442361994, 1.5193953113720581},
     0.99975137540312082,
     0.30417561930855578},
    {"logarithmic",
     CurveModelLogarithmic,
     {1, 2, 3, 5, 8, 13},
     {1.02, 2.41, 3.18, 4.25, 5.11, 6.02},
     {1.0442777150948174, 1.9544044711992989},
     0.99965097981003598,
     0.005857448789080676},
    // Y = A/X + B: the constant first, the factor of 1/X second.
    {"reciprocal",
     CurveModelReciprocal,
     {0.5, 1, 2, 4, 5, 10},
     {9.1, 5.0, 3.1, 1.95, 1.8, 1.42},
     {0.99630052306229196, 4.0474560152163576},
     0.99971763460152654,
     0.012163195435092725},
    {"rational",
     CurveModelRational,
     {0.5, 1, 2, 4, 8, 16},
     {0.91, 1.52, 2.38, 3.20, 3.86, 4.30},
     {-0.098411479117092134, 2.4196321940210377, 0.49874550381210532},
     0.99985420824388585,
     0.0012908912357493308},
    {"quadratic",
     CurveModelQuadratic,
     {0, 1, 2, 3, 4, 5, 6},
     {1.1, 1.9, 4.2, 7.8, 13.1, 19.9, 28.2},
     {1.1380952380952381, -0.021428571428571429, 0.75476190476190476},
     0.99997528965161498,
     0.015238095238095238},
    // The fault of the single-precision sums: slope 0.5185 and r2 1.075 for these years.
    {"years",
     CurveModelLine,
     {1990, 1991, 1992, 1993, 1994, 1995, 1996, 1997, 1998, 1999, 2000},
     {5.1, 5.4, 6.2, 6.4, 7.1, 7.4, 8.1, 8.4, 9.2, 9.5, 10.0},
     {-988.15909090909091, 0.49909090909090909},
     0.99485410615262741,
     0.14172727272727273},
};

TEST(CurveFitModels, MatchIndependentReferenceFits) {
  for (const auto& reference : ReferenceFits) {
    SCOPED_TRACE(reference.what);
    const auto fit = FitCurveModel(Points(reference.x, reference.y), reference.code);
    EXPECT_EQ(fit.code, reference.code);
    ExpectFit(fit, reference.coefficients, reference.rSquared, reference.sse);
  }
}

TEST(CurveFitModels, LineTextsShowTheFitWithPercentG) {
  const auto fit = FitCurveModel(Points({1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}), CurveModelLine);
  const auto texts = CurveFitResultTexts(fit);
  EXPECT_EQ(texts.function, "Y = 0.05 + 1.99 * X");
  EXPECT_EQ(texts.rSquared, "0.997305");
  EXPECT_EQ(texts.sse, "0.107");
}

TEST(CurveFitModels, FunctionTextsOfEveryModel) {
  struct Case {
    int code;
    std::array<double, 3> coefficients;
    const char* text;
  };
  const Case cases[] = {
      {CurveModelLine, {1, -2, 0}, "Y = 1 - 2 * X"},
      {CurveModelExponential, {5.075, -0.50286, 0}, "Y = 5.075 * exp(-0.50286*X)"},
      {CurveModelPower, {2.91126, 1.5194, 0}, "Y = 2.91126 * X^1.5194"},
      {CurveModelLogarithmic, {1.04428, -1.9544, 0}, "Y = 1.04428 - 1.9544*lnX"},
      {CurveModelReciprocal, {-0.5, 4.04746, 0}, "Y = 4.04746/X - 0.5"},
      {CurveModelReciprocal, {0.9963, -4, 0}, "Y = -4/X + 0.9963"},
      {CurveModelRational, {-0.0984115, 2.41963, 0.498746}, "Y=(-0.0984115+2.41963*X)/(1+0.498746*X)"},
      {CurveModelRational, {1, -2, -0.5}, "Y=(1-2*X)/(1-0.5*X)"},
      {CurveModelQuadratic, {1.1381, -0.0214286, 0.754762}, "Y=1.1381-0.0214286*X+0.754762*X^2"},
      {CurveModelQuadratic, {-1, 2, -3.5E-07}, "Y=-1+2*X-3.5E-07*X^2"},
      // A coefficient of negative zero shows as 0 with its plus sign.
      {CurveModelQuadratic, {1, -0.0, 1}, "Y=1+0*X+1*X^2"},
  };
  for (const auto& c : cases) {
    CurveFit fit;
    fit.status = CurveFitStatus::Fitted;
    fit.code = c.code;
    fit.coefficients = c.coefficients;
    EXPECT_EQ(CurveFitResultTexts(fit).function, c.text);
  }
}

TEST(CurveFitModels, RSquaredTextNearZeroAndBelowIt) {
  CurveFit fit;
  fit.status = CurveFitStatus::Fitted;
  fit.code = CurveModelRational;
  fit.sse = 2.5;
  fit.rSquared = 5e-7;
  EXPECT_EQ(CurveFitResultTexts(fit).rSquared, "0");
  fit.rSquared = -0.25;
  EXPECT_EQ(CurveFitResultTexts(fit).rSquared, "");
  EXPECT_EQ(CurveFitResultTexts(fit).sse, "2.5");
}

TEST(CurveFitModels, PointsOnALine) {
  const auto points = Points({1, 2, 3}, {3, 5, 7});
  const auto fit = FitCurveModel(points, CurveModelLine);
  ExpectFit(fit, {1, 2}, 1, 0);
  EXPECT_EQ(fit.sse, 0);
  const auto texts = CurveFitResultTexts(fit);
  EXPECT_EQ(texts.function, "Y = 1 + 2 * X");
  EXPECT_EQ(texts.rSquared, "1");
  EXPECT_EQ(texts.sse, "0");
  // Two points with different X and Y: the line through both.
  ExpectFit(FitCurveModel(Points({2, 6}, {1, -1}), CurveModelLine), {2, -0.5}, 1, 0);
}

TEST(CurveFitModels, FailuresOfEachModel) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    int code;
    CurveFitStatus status;
  };
  const Case cases[] = {
      {"Y = 0, exponential", {1, 2, 3}, {1, 0, 2}, CurveModelExponential, CurveFitStatus::OutsideDomain},
      {"Y < 0, power", {1, 2, 3}, {1, -1, 2}, CurveModelPower, CurveFitStatus::OutsideDomain},
      {"X = 0, power", {0, 2, 3}, {1, 1, 2}, CurveModelPower, CurveFitStatus::OutsideDomain},
      {"X < 0, logarithm", {-1, 2, 3}, {1, 1, 2}, CurveModelLogarithmic, CurveFitStatus::OutsideDomain},
      {"X = 0, reciprocal", {0, 2, 3}, {1, 1, 2}, CurveModelReciprocal, CurveFitStatus::OutsideDomain},
      {"all X equal", {2, 2, 2}, {1, 2, 3}, CurveModelLine, CurveFitStatus::TooFewPoints},
      {"all X equal, quadratic", {2, 2}, {1, 2}, CurveModelQuadratic, CurveFitStatus::TooFewPoints},
      {"all X equal, rational", {2, 2}, {1, 2}, CurveModelRational, CurveFitStatus::TooFewPoints},
      {"one point", {1}, {1}, CurveModelLine, CurveFitStatus::TooFewPoints},
      {"no point", {}, {}, CurveModelLine, CurveFitStatus::TooFewPoints},
      {"two X values, quadratic", {1, 1, 2, 2}, {1, 2, 3, 5}, CurveModelQuadratic, CurveFitStatus::Undetermined},
      {"no fit", {1, 2, 3}, {1, 2, 4}, CurveModelNoFit, CurveFitStatus::NoFormula},
      {"Y = B*X is never fitted", {1, 2, 3}, {1, 2, 4}, CurveModelProportional, CurveFitStatus::NoFormula},
      {"code 11", {1, 2, 3}, {1, 2, 4}, 11, CurveFitStatus::NoFormula},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = FitChosenModel(Points(c.x, c.y), c.code);
    EXPECT_EQ(fit.status, c.status);
    const auto texts = CurveFitResultTexts(fit);
    EXPECT_EQ(texts.function + texts.rSquared + texts.sse, "");
  }
}

// Values that pass the double-precision number check used to overflow single precision; now a
// sum or result beyond double precision is a failure of its own, and nothing infinite is shown.
TEST(CurveFitModels, NonFiniteSumsAndCoefficientsFail) {
  const auto large = Points({1E39, 2E39, 3E39}, {1, 3, 4});
  const auto fit = FitCurveModel(large, CurveModelLine);
  // By hand, in units of 1E39: Sxy 3, Sxx 2, Syy 14/3; B = 1.5, A = 8/3 - 3, SSE 1/6, r2 27/28.
  ExpectFit(fit, {-1 / 3.0, 1.5E-39}, 27 / 28.0, 1 / 6.0);

  const auto huge = Points({1, 2, 3}, {1E200, -1E200, 3E200});
  for (int code : {CurveModelLine, CurveModelQuadratic, CurveModelRational, CurveModelBestFit}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(FitChosenModel(huge, code).status, CurveFitStatus::NotFinite);
  }
  // ln Y = ln 2 per step of X from X = -2000: the intercept 2000 ln 2 has no exponential.
  EXPECT_EQ(FitCurveModel(Points({-2000, -1999}, {1, 2}), CurveModelExponential).status, CurveFitStatus::NotFinite);
  // X = 1E-310 has a reciprocal beyond double precision.
  EXPECT_EQ(FitCurveModel(Points({1E-310, 1}, {1, 2}), CurveModelReciprocal).status, CurveFitStatus::NotFinite);
}

// NIST Statistical Reference Datasets, linear regression (itl.nist.gov/div898/strd/lls):
// the problems a straight line or a quadratic expresses. Data and certified values as NIST
// gives them; NoInt1 and NoInt2 need a line through the origin, which is never fitted, and
// Filip, Longley and the Wampler problems need higher degrees or several variables.
// Norris, ozone monitor calibration; y then x.
std::vector<CurvePoint> NorrisPoints() {
  const double data[][2] = {
      {0.1, 0.2},     {338.8, 337.4}, {118.1, 118.2}, {888.0, 884.6}, {9.2, 10.1},    {228.1, 226.5},
      {668.5, 666.3}, {998.5, 996.3}, {449.1, 448.6}, {778.9, 777.0}, {559.2, 558.2}, {0.3, 0.4},
      {0.1, 0.6},     {778.1, 775.5}, {668.8, 666.9}, {339.3, 338.0}, {448.9, 447.5}, {10.8, 11.6},
      {557.7, 556.0}, {228.3, 228.1}, {998.0, 995.8}, {888.8, 887.6}, {119.6, 120.2}, {0.3, 0.3},
      {0.6, 0.3},     {557.6, 556.8}, {339.3, 339.1}, {888.0, 887.2}, {998.5, 999.0}, {778.9, 779.0},
      {10.2, 11.1},   {117.6, 118.3}, {228.9, 229.2}, {668.4, 669.1}, {449.2, 448.9}, {0.2, 0.5},
  };
  std::vector<CurvePoint> points;
  for (const auto& row : data) points.push_back({row[1], row[0]});
  return points;
}

TEST(CurveFitNist, NorrisLowerDifficulty) {
  const auto points = NorrisPoints();
  // Certified: B0, B1, R-squared, residual sum of squares.
  ExpectFit(FitCurveModel(points, CurveModelLine), {-0.262323073774029, 1.00211681802045}, 0.999993745883712,
            26.6173985294224);
}

// The rational model's SSE 25.2924 is not the lowest: the quadratic's 25.2912 is, by far more
// than rounding.
TEST(CurveFitNist, NorrisBestFitIsTheQuadratic) {
  const auto points = NorrisPoints();
  const auto rational = FitCurveModel(points, CurveModelRational);
  const auto quadratic = FitCurveModel(points, CurveModelQuadratic);
  EXPECT_EQ(CurveFitResultTexts(rational).sse, "25.2924");
  EXPECT_EQ(CurveFitResultTexts(quadratic).sse, "25.2912");
  const auto best = FitChosenModel(points, CurveModelBestFit);
  EXPECT_EQ(best.code, CurveModelQuadratic);
  EXPECT_EQ(best.sse, quadratic.sse);
}

TEST(CurveFitNist, PontiusQuadratic) {
  // Pontius, load cell calibration: deflection y at loads x = 150000 to 3000000, two runs.
  const double deflection[] = {.11019,  .21956,  .32949,  .43899,  .54803,  .65694,  .76562,  .87487,
                               .98292,  1.09146, 1.20001, 1.30822, 1.41599, 1.52399, 1.63194, 1.73947,
                               1.84646, 1.95392, 2.06128, 2.16844, .11052,  .22018,  .32939,  .43886,
                               .54798,  .65739,  .76596,  .87474,  .98300,  1.09150, 1.20004, 1.30818,
                               1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829};
  std::vector<CurvePoint> points;
  for (std::size_t i = 0; i < std::size(deflection); ++i) points.push_back({150000.0 * (i % 20 + 1), deflection[i]});
  ExpectFit(FitCurveModel(points, CurveModelQuadratic),
            {0.673565789473684E-03, 0.732059160401003E-06, -0.316081871345029E-14}, 0.999999900178537,
            0.155761768796992E-05);
}

// NIST StRD nonlinear regression (itl.nist.gov/div898/strd/nls), DanWood: y = b1*x^b2, the
// power model; certified to 11 digits.
TEST(CurveFitNist, DanWoodPowerLaw) {
  const auto points = Points({1.309, 1.471, 1.490, 1.565, 1.611, 1.680}, {2.138, 3.421, 3.597, 4.340, 4.882, 5.660});
  const auto fit = FitCurveModel(points, CurveModelPower);
  ASSERT_TRUE(fit.Succeeded());
  EXPECT_TRUE(Agrees(fit.coefficients[0], 7.6886226176E-01));
  EXPECT_TRUE(Agrees(fit.coefficients[1], 3.8604055871E+00));
  EXPECT_TRUE(Agrees(fit.sse, 4.3173084083E-03));
}

// The first estimate fits the logarithms; the refinement moves to the least-squares minimum of
// the data and never ends above the first estimate's SSE (mpmath's values for both).
TEST(CurveFitModels, RefinementNeverWorseThanTheFirstEstimate) {
  struct Case {
    const char* what;
    int code;
    std::vector<double> x, y;
    double firstEstimateSse;
  };
  const Case cases[] = {
      {"exponential", CurveModelExponential, ReferenceFits[1].x, ReferenceFits[1].y, 0.012405479608058849},
      {"power", CurveModelPower, ReferenceFits[2].x, ReferenceFits[2].y, 0.30994883605102493},
      {"DanWood",
       CurveModelPower,
       {1.309, 1.471, 1.490, 1.565, 1.611, 1.680},
       {2.138, 3.421, 3.597, 4.340, 4.882, 5.660},
       0.0057229532344916576},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = FitCurveModel(Points(c.x, c.y), c.code);
    ASSERT_TRUE(fit.Succeeded());
    EXPECT_LT(fit.sse, c.firstEstimateSse);
  }
  // Points exactly on the curve: the first estimate is already the minimum and stays.
  std::vector<CurvePoint> exact;
  for (double x = 0; x <= 10; ++x) exact.push_back({x, 2 * std::exp(0.5 * x)});
  CurveFit fit;
  fit.status = CurveFitStatus::Fitted;
  fit.code = CurveModelExponential;
  fit.coefficients = {2, 0.5, 0};
  fit.sse = *SumSquaredResiduals(CurveModelExponential, exact, fit.coefficients);
  const double before = fit.sse;
  RefineExpPowerFit(exact, fit);
  EXPECT_LE(fit.sse, before);
  EXPECT_TRUE(Agrees(fit.coefficients[0], 2, 12));
  EXPECT_TRUE(Agrees(fit.coefficients[1], 0.5, 12));
}

// Points exactly on known curves, placed where sums of powers of X lose every digit.
TEST(CurveFitModels, IllConditionedDataRecoverExactAnswers) {
  struct Case {
    const char* what;
    int code;
    double (*curve)(double);
    std::vector<double> x;
    std::vector<double> coefficients;
  };
  auto around = [](double start, int count, double step) {
    std::vector<double> x;
    for (int i = 0; i < count; ++i) x.push_back(start + i * step);
    return x;
  };
  const Case cases[] = {
      {"line, X near 1E6", CurveModelLine, [](double x) { return 3 + 2 * x; }, around(1E6, 11, 1), {3, 2}},
      {"line, years", CurveModelLine, [](double x) { return 0.5 * x - 990; }, around(1990, 11, 1), {-990, 0.5}},
      // 7 + 3u + 2u^2 with u = X - 1E6, multiplied out: its coefficients are what double
      // precision can carry at X near 1E6 (a constant of 7 would be below the last digit of Y).
      {"quadratic, X near 1E6",
       CurveModelQuadratic,
       [](double x) { return 7 + 3 * (x - 1E6) + 2 * (x - 1E6) * (x - 1E6); },
       around(1E6 - 5, 11, 1),
       {7 - 3E6 + 2E12, 3 - 4E6, 2}},
      {"quadratic, years",
       CurveModelQuadratic,
       [](double x) { return 1 + 0.5 * (x - 1990) + 0.25 * (x - 1990) * (x - 1990); },
       around(1990, 11, 1),
       {1 - 995 + 0.25 * 1990 * 1990, 0.5 - 995, 0.25}},
      {"exponential",
       CurveModelExponential,
       [](double x) { return 2 * std::exp(0.5 * x); },
       around(0, 11, 1),
       {2, 0.5}},
      {"power", CurveModelPower, [](double x) { return 3 * std::pow(x, 1.5); }, around(1, 10, 1), {3, 1.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CurvePoint> points;
    for (double x : c.x) points.push_back({x, c.curve(x)});
    const auto fit = FitCurveModel(points, c.code);
    ASSERT_TRUE(fit.Succeeded());
    for (std::size_t i = 0; i < c.coefficients.size(); ++i)
      EXPECT_TRUE(Agrees(fit.coefficients[i], c.coefficients[i])) << "coefficient " << i + 1;
    EXPECT_TRUE(Agrees(fit.rSquared, 1, 12));
    double spread = 0, mean = 0;
    for (const auto& point : points) mean += point.y / static_cast<double>(points.size());
    for (const auto& point : points) spread += (point.y - mean) * (point.y - mean);
    EXPECT_LT(fit.sse, 1e-20 * spread);
  }
}

// What is zero within rounding shows as 0: the rational model's C of an exact line, a term far
// below the others of its sum, and the SSE of rounding alone; a term that is small only as a
// coefficient stays.
TEST(CurveFitModels, ResultsZeroWithinRoundingShowAsZero) {
  const auto line = Points({1, 2, 3, 4, 5, 6, 7}, {71, 72, 73, 74, 75, 76, 77});
  const auto rational = FitCurveModel(line, CurveModelRational);
  ASSERT_TRUE(rational.Succeeded());
  const auto texts = CurveFitResultTexts(rational, line);
  EXPECT_EQ(texts.function, "Y=(70+1*X)/(1+0*X)");
  EXPECT_EQ(texts.sse, "0");
  const struct {
    int code;
    CurveCoefficients coefficients;
    double sse;
    std::vector<double> x;
    const char* function;
    const char* sseText;
  } cases[] = {
      {CurveModelQuadratic, {2, 3, 4E-17}, 1E-30, {1, 2, 3}, "Y=2+3*X+0*X^2", "0"},
      {CurveModelQuadratic, {-1E-14, 3, 0.5}, 2.5E-3, {1, 2, 3}, "Y=0+3*X+0.5*X^2", "0.0025"},
      // 1E-15 times X up to 1E6 is 1E-9 of the constant 1: it stays.
      {CurveModelLine, {1, 1E-15, 0}, 1E-6, {1E5, 5E5, 1E6}, "Y = 1 + 1E-15 * X", "1E-06"},
      {CurveModelReciprocal, {1E-13, 2, 0}, 0, {1, 2, 4}, "Y = 2/X + 0", "0"},
      // A factor is no term of a sum: nothing in Y = A*exp(B*X) is rounded.
      {CurveModelExponential, {1E-20, 2, 0}, 1, {1, 2, 3}, "Y = 1E-20 * exp(2*X)", "1"},
  };
  for (const auto& c : cases) {
    CurveFit fit;
    fit.status = CurveFitStatus::Fitted;
    fit.code = c.code;
    fit.coefficients = c.coefficients;
    fit.sse = c.sse;
    std::vector<double> y;
    for (std::size_t i = 0; i < c.x.size(); ++i) y.push_back(static_cast<double>(i * i) + 1);
    const auto shown = CurveFitResultTexts(fit, Points(c.x, y));
    EXPECT_EQ(shown.function, c.function);
    EXPECT_EQ(shown.sse, c.sseText) << c.function;
  }
}

// The best fit keeps the first model that succeeds and takes a later one only for a smaller SSE;
// which is smallest comes from the references (curvefit_reference.py prints the SSE of every
// model for each of these data: the rational data give 2.16, 2.97, 0.570, 0.0751, 1.39, 0.00129
// and 0.380 for codes 4 to 10).
TEST(CurveFitModels, BestFitChoosesTheSmallestSse) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    int chosen;
  };
  const Case cases[] = {
      {"rational data", ReferenceFits[5].x, ReferenceFits[5].y, CurveModelRational},
      {"logarithmic data", ReferenceFits[3].x, ReferenceFits[3].y, CurveModelLogarithmic},
      {"quadratic data", ReferenceFits[6].x, ReferenceFits[6].y, CurveModelQuadratic},
      // Every model through three points on a line has SSE 0: the line stays.
      {"a tie at SSE 0", {1, 2, 3}, {3, 5, 7}, CurveModelLine},
      // Y = 0.1 + 0.2X in decimals that double precision rounds: the later models' SSEs of
      // rounding alone do not displace the line.
      {"a tie within rounding", {0.1, 0.7, 1.3, 2.9, 3.3}, {0.12, 0.24, 0.36, 0.68, 0.76}, CurveModelLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto points = Points(c.x, c.y);
    const auto best = FitChosenModel(points, CurveModelBestFit);
    ASSERT_TRUE(best.Succeeded());
    EXPECT_EQ(best.code, c.chosen);
    const auto alone = FitCurveModel(points, c.chosen);
    EXPECT_EQ(best.coefficients, alone.coefficients);
    EXPECT_EQ(best.sse, alone.sse);
  }
  EXPECT_EQ(FitChosenModel(Points({1, 1}, {1, 2}), CurveModelBestFit).status, CurveFitStatus::TooFewPoints);
}

// Points of one Y value: every model that can take them gives that constant exactly, its other
// terms 0, with SSE 0; a model whose domain a point lies outside of says so, and the best fit is
// the straight line.
TEST(CurveFitModels, EqualYsAreFittedExactlyByEveryModelThatCanTakeThem) {
  const auto flat = Points({1, 2, 3}, {5, 5, 5});
  const std::pair<int, const char*> functions[] = {
      {CurveModelLine, "Y = 5 + 0 * X"},      {CurveModelExponential, "Y = 5 * exp(0*X)"},
      {CurveModelPower, "Y = 5 * X^0"},       {CurveModelLogarithmic, "Y = 5 + 0*lnX"},
      {CurveModelReciprocal, "Y = 0/X + 5"},  {CurveModelRational, "Y=(5+0*X)/(1+0*X)"},
      {CurveModelQuadratic, "Y=5+0*X+0*X^2"}, {CurveModelBestFit, "Y = 5 + 0 * X"},
  };
  for (const auto& [code, function] : functions) {
    SCOPED_TRACE(code);
    const CurveFit fit = FitChosenModel(flat, code);
    ASSERT_TRUE(fit.Succeeded());
    EXPECT_EQ(fit.sse, 0);
    const CurveFitTexts texts = CurveFitResultTexts(fit, flat);
    EXPECT_EQ(texts.function, function);
    EXPECT_EQ(texts.sse, "0");
    EXPECT_EQ(texts.rSquared, "1");
  }
  const struct {
    std::vector<double> x, y;
    int code;
  } outside[] = {
      {{1, 2, 3}, {-5, -5, -5}, CurveModelExponential}, {{1, 2, 3}, {-5, -5, -5}, CurveModelPower},
      {{0, 2, 3}, {5, 5, 5}, CurveModelPower},          {{-1, 2, 3}, {5, 5, 5}, CurveModelLogarithmic},
      {{0, 2, 3}, {5, 5, 5}, CurveModelReciprocal},
  };
  for (const auto& c : outside) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FitChosenModel(Points(c.x, c.y), c.code).status, CurveFitStatus::OutsideDomain);
  }
  EXPECT_EQ(FitChosenModel(Points({1, 2, 3}, {-5, -5, -5}), CurveModelLine).coefficients[0], -5);
}

}  // namespace
