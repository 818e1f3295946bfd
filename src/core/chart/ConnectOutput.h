#pragma once
// Ending a link on its downstream module.
namespace qm {

class TOBox;
class TFigure;

// Output i of a enters b: records both directions, appends the end point one
// pixel above b's top centre, places the head (later arrows into b show it one
// point earlier) and turns a two-point link into an orthogonal four-point path.
// Refused (false, nothing changed) for a bad output or a link already full.
bool ConnectOutput(TOBox& box, TFigure& a, int output, TFigure& b);

// Points `a`'s output at `target`, dropping `a` from the upstream list of the
// module it entered before unless its other output still enters that one.
void SetDownStream(TFigure& a, int output, TFigure* target);

}  // namespace qm
