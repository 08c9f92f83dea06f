// The span that makes the nose stiffest. With f(l) the compliance
//   (a+l)^2/(jA l^2) + a^2/(jB l^2) + k (a+l),  k = 1000 a^2 / (3 E' I),
// f'(l) = g(l) / l^3 with
//   g(l) = k l^3 - (2a/jA) l - 2a^2 (1/jA + 1/jB).
// For jA, jB, k > 0: g(0) < 0, g'(0) < 0 and g'' > 0 for l > 0, so g has
// exactly one positive root, where f turns from falling to rising: the
// minimum. It is found by halving, which needs no starting guess.

#include "analysis/analysis_texts.h"
#include "analysis/design_analysis.h"
#include "analysis/nose_terms.h"

namespace kord {

Figure<OptimalSpan> FindOptimalSpan(const NoseAtDiameter& nose, Extended elasticModulus) {
  Figure<OptimalSpan> result;
  const Ext a = nose.overhang, jA = nose.supports.front, jB = nose.supports.rear, I = nose.inertia;
  if (!(jA > 0 && jB > 0)) {
    result.reason = analysis_texts::Translated(analysis_texts::kSupportNotStiff);
    return result;
  }
  if (!(I > 0 && a > 0)) {
    result.reason = analysis_texts::Translated(analysis_texts::kShaftNotStiff);
    return result;
  }
  const Ext k = 1000 * (a * a) / (3 * (Ext(elasticModulus) / 10) * I);
  const Ext linear = 2 * a / jA;
  const Ext constant = 2 * (a * a) * (1 / jA + 1 / jB);
  const auto g = [&](Ext l) { return k * (l * l * l) - linear * l - constant; };

  Ext lo = 0, hi = a;
  while (!(g(hi) > 0)) {
    lo = hi;
    hi = hi * 2;  // raises an overflow long before it could loop for ever
  }
  for (;;) {
    const Ext mid = (lo + hi) / 2;
    if (mid == lo || mid == hi) break;
    if (g(mid) > 0) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  OptimalSpan span;
  span.span = ((lo + hi) / 2).value();
  span.ratio = (Ext(span.span) / a).value();
  span.compliance = ComplianceWithModulusAtSpan(nose, elasticModulus, span.span);
  span.complianceAt3a = ComplianceWithModulusAtSpan(nose, elasticModulus, (3 * a).value());
  span.excessPercent = ((Ext(span.complianceAt3a) / Ext(span.compliance) - 1) * 100).value();
  result.value = span;
  return result;
}

}  // namespace kord
