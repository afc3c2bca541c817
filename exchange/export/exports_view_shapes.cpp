#include "exchange/export/exports_view_shapes.hpp"

namespace quorbit::exports {

const views::Answers& viewShapes() {
  using namespace views;
  static const Answers answers = [] {
    const Shape file =
        object({{"fileName", text()}, {"type", text()}, {"base64", text()}, {"notice", text()}}).named("ExportFile");
    return Answers{
        {"exports.sqlite", file},
    };
  }();
  return answers;
}

}  // namespace quorbit::exports
