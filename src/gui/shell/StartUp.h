#pragma once
// What the main window does the first time it is activated: help path,
// toolbar layout, settings (first use, new version, foreign layout), the
// first chart and the home page.
namespace qm {

class MainWindow;

void RunFirstActivation(MainWindow& window);

// The first-use marking of the examples: every ".alm" below Examples/ becomes
// read-only and dated 08/02/09. False (after the error box) when it fails.
bool MarkExamples(MainWindow& window);

}  // namespace qm
