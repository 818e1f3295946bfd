/*
 * Fuzz target for chart text: the whole input is read into a fresh chart, and a chart that reads
 * is exercised.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    qm::fuzz::FuzzChart f;
    if (qm::ReadChartText(*f.box, text, false, nullptr)) f.Exercise();
    return 0;
}
