/*
 * Fuzz target for chart streams: the first byte chooses a full or selection stream, the rest is
 * read into a fresh chart, and only a chart that reads is exercised.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to choose the stream kind, so it is skipped.
    if (size == 0) return 0;
    // The first byte picks full or selection stream.
    bool selection = data[0] & 1;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    qm::fuzz::FuzzChart f;
    if (qm::ReadChartStream(*f.box, bytes, selection, nullptr)) f.Exercise();
    return 0;
}
