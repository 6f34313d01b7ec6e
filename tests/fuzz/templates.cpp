// Graph templates of both graphing programs (".lin", ".bar"): decoded, encoded, decoded again and
// encoded again; the two encodings must be the same bytes.
#include "charvo/chart_template.h"
#include "charvo1/templates/graph_template.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

template <typename Decode, typename Encode>
Outcome RoundTrip(const std::string& bytes, Decode decode, Encode encode, const char* which) {
  std::string first;
  Outcome out = Guarded([&] { first = encode(decode(bytes)); });
  if (!out.accepted) return out;
  std::string second;
  const Outcome again = Guarded([&] { second = encode(decode(first)); });
  if (!again.accepted)
    return {true, 0, std::string(which) + ": the encoded record is refused with error " + std::to_string(again.error) +
                         again.fault};
  if (first != second) return {true, 0, std::string(which) + ": the decoded record encodes differently"};
  return out;
}

}  // namespace

Outcome RunTemplates(const std::string& bytes) {
  InstallQuietMessages();
  const Outcome graph = RoundTrip(
      bytes, [](const std::string& b) { return charvo1::DecodeTemplate(b); },
      [](const charvo1::GraphTemplate& t) { return charvo1::EncodeTemplate(t); }, "charvo1 template");
  if (!graph.fault.empty()) return graph;
  const Outcome chart = RoundTrip(
      bytes, [](const std::string& b) { return charvo::DecodeTemplate(b); },
      [](const charvo::ChartAttributes& a) { return charvo::EncodeTemplate(a); }, "charvo template");
  if (!chart.fault.empty()) return chart;
  Outcome out;
  out.accepted = graph.accepted || chart.accepted;
  out.error = out.accepted ? 0 : graph.error;
  return out;
}

}  // namespace orvane::fuzz
