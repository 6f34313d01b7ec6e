#include <gtest/gtest.h>

#include <array>

#include "base/arrays.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

TermArray Filled(TermArray::OnReDim rule) {
  TermArray a(rule);
  a.ReDim(2, 1);
  for (int t = 0; t <= 2; ++t)
    for (int c = 0; c <= 1; ++c) a(t, c) = 10 * t + c + 1;
  return a;
}

// The air models' three rules for new bounds: clear, keep on the same term bound, keep always.
TEST(TermArray, WhatNewBoundsKeep) {
  TermArray a = Filled(TermArray::OnReDim::KeepIfSameTerms);
  a.ReDim(2, 2);  // same term bound: kept, the new chemical zero
  EXPECT_EQ(a(2, 1), 22);
  EXPECT_EQ(a(2, 2), 0);
  a.ReDim(3, 2);  // another term bound: cleared
  EXPECT_EQ(a(2, 1), 0);

  TermArray b = Filled(TermArray::OnReDim::Clear);
  b.ReDim(2, 1);
  EXPECT_EQ(b(1, 0), 0);

  TermArray c = Filled(TermArray::OnReDim::Clear);
  c.ReDimPreserve(4, 0);
  EXPECT_EQ(c(1, 0), 11);
  EXPECT_EQ(c(4, 0), 0);
  EXPECT_EQ(c.TermHigh(), 4);
  EXPECT_EQ(c.ChemicalHigh(), 0);

  // The term-count rule, whatever the array's own: kept while the term bound stays, else zeros.
  for (TermArray::OnReDim rule : {TermArray::OnReDim::Clear, TermArray::OnReDim::KeepIfSameTerms}) {
    TermArray d = Filled(rule);
    d.ReDimKeepingTerms(2, 0);  // one chemical fewer
    EXPECT_EQ(d(2, 0), 21);
    EXPECT_EQ(d.ChemicalHigh(), 0);
    d.ReDimKeepingTerms(2, 3);
    EXPECT_EQ(d(1, 0), 11);
    EXPECT_EQ(d(1, 3), 0);
    d.ReDimKeepingTerms(1, 3);
    EXPECT_EQ(d.TermHigh(), 1);
    EXPECT_EQ(d(1, 0), 0);
  }
}

TEST(TermArray, OutsideTheBoundsIsASubscriptFaultOrZero) {
  TermArray a = Filled(TermArray::OnReDim::Clear);
  EXPECT_THROW(a(3, 0), RuntimeError);
  EXPECT_THROW(a.At(0, -1), RuntimeError);
  EXPECT_EQ(a.ValueOrZero(3, 0), 0);
  EXPECT_EQ(a.ValueOrZero(2, 1), 22);
  EXPECT_FALSE(a.Empty());
  a.ReDim(-1, 5);
  EXPECT_TRUE(a.Empty());
  EXPECT_THROW(a(0, 0), RuntimeError);
}

TEST(CheckedArray, FirstIndexFastestAndEveryIndexChecked) {
  CheckedArray<double, 2> a;
  a.Redim(2, 1);
  a(1, 0) = 5;
  a(0, 1) = 7;
  EXPECT_EQ(a.Values()[1], 5);
  EXPECT_EQ(a.Values()[3], 7);
  EXPECT_EQ(a.UBound(1), 2);
  EXPECT_EQ(a.UBound(2), 1);
  EXPECT_THROW(a(3, 0), RuntimeError);
  EXPECT_EQ(a.At(3, 0), 0);
}

// The place of every element and the strides give the element the index reaches; an index outside the
// bounds has no place.
TEST(CheckedArray, PlacesAndStridesReachTheIndexedElements) {
  CheckedArray<double, 4> a;
  a.Redim(3, 2, 4, 1);
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 2; ++j)
      for (int l = 0; l <= 4; ++l)
        for (int k = 0; k <= 1; ++k) {
          const long place = a.Place(i, j, l, k);
          ASSERT_GE(place, 0);
          EXPECT_EQ(a.Data() + place, &a(i, j, l, k));
          EXPECT_EQ(static_cast<size_t>(place), i + a.Stride(2) * j + a.Stride(3) * l + a.Stride(4) * k);
        }
  EXPECT_EQ(a.Stride(1), 1u);
  EXPECT_EQ(a.Stride(2), 4u);
  EXPECT_EQ(a.Stride(3), 12u);
  EXPECT_EQ(a.Stride(4), 60u);
  for (const auto& index : {std::array<int, 4>{4, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 2}, {-1, 0, 0, 0}})
    EXPECT_EQ(a.Place(index[0], index[1], index[2], index[3]), -1);
}

}  // namespace
}  // namespace frame
