/*
 * Draws the cube's facelets on the attached picture, through the shared View and from whichever
 * facelets are current. A facelet goes from its position to an identity, which gives its colour
 * and letter; its quad is then outlined, filled and outlined again, and the letter stamped on top.
 * The picture, the facelets and the letter setting are shared by all the painters here, so a
 * picture must be attached first, and code that borrows one of them for a while puts it back.
 */
#include "render/Painters.h"

#include <stdexcept>

#include "render/Checked.h"
#include "render/Letters.h"

namespace tesmar {

namespace {

Picture* attachedPicture = nullptr;
// The facelets the painters draw: the cube's, unless a PaintedFacelets says otherwise.
const Facelets* paintedFacelets = &CubeState;

struct LetterSwitch {
    bool shown = false;
    FaceLetters letters = FaceLetters::Program;
};
LetterSwitch letters;

struct RestingFace {
    Axis axis;
    // How far the face turned away is pushed out: it lies this many times its distance.
    std::int32_t pushOut;
    // The face at the axis's negative end; the one at the positive end is numbered one higher.
    int negativeFace;
};

inline constexpr std::array<RestingFace, 3> RestingFaces{{
    {Axis::X, 2, 0},
    {Axis::Y, 2, 2},
    {Axis::Z, 4, 4},
}};

Picture& CurrentPicture()
{
    if (attachedPicture == nullptr) throw std::logic_error("no picture attached");
    return *attachedPicture;
}

void PaintFace(int face) { PaintFacelets(4 * face, 4 * face + 3); }

// The facelet's letter centred on the point, inside the region its fill just painted.
void PaintLetter(ScreenPoint centre, int identity)
{
    Picture& picture = CurrentPicture();
    const int scale = LetterScale(picture.Ratio());
    const int width = GlyphColumns * scale;
    const int height = GlyphRows * scale;
    const int left = centre.x - width / 2;
    // At scale 2 the letter is 20 × 24: centred on (100, 100) it starts at (90, 88), and the box
    // tested below runs from (88, 86) to (112, 114). FillCovers answers for the latest flood fill,
    // so no other fill may come between PaintQuad and here.
    const int top = centre.y - height / 2;
    // A letter against an outline merges with it: it needs a cell of its facelet all round.
    if (!picture.FillCovers(left - scale, top - scale, left + width + scale, top + height + scale)) return;
    picture.SetPenColour(LetterColour(FaceletColours[identity]));
    picture.Stamp(GlyphOf(FaceLetter(identity / 4, letters.letters)), left, top, scale);
}

void PaintFacelet(int position)
{
    // The mark is the face of the position, not of the colour lying there, and must be set before
    // PaintQuad writes any pixel.
    CurrentPicture().SetTraceMark(static_cast<std::uint8_t>(position / 4));
    const int identity = (*paintedFacelets)[position];
    const ScreenPoint centre = PaintQuad(FaceletQuads.at(static_cast<std::size_t>(position)), FaceletColours[identity]);
    if (letters.shown) PaintLetter(centre, identity);
}

}  // namespace

void AttachPicture(Picture& picture) { attachedPicture = &picture; }

void ClearPicture()
{
    Picture& picture = CurrentPicture();
    const Colour pen = picture.PenColour();
    const Colour brush = picture.BrushColour();
    picture.SetPenColour(BackgroundColour);
    // Rectangle draws its border with the pen and its inside with the brush, so both need the
    // background colour.
    picture.SetBrushColour(picture.PenColour());
    picture.SetTraceMark(TracedBackground);
    picture.Rectangle(0, 0, picture.Width(), picture.Height());
    picture.SetPenColour(pen);
    picture.SetBrushColour(brush);
}

ScreenPoint OutlineQuad(const Quad& quad, Colour colour)
{
    Picture& picture = CurrentPicture();
    picture.SetPenColour(colour);
    // LineTo leaves its end point unplotted, but the next side starts there; starting at the last
    // corner closes the loop, so no corner is missed.
    const ScreenPoint start = ProjectPoint(quad[3]);
    picture.MoveTo(start.x, start.y);
    ScreenPoint sum{0, 0};
    for (const std::uint8_t corner : quad) {
        const ScreenPoint point = ProjectPoint(corner);
        picture.LineTo(point.x, point.y);
        sum = {CheckedAdd(sum.x, point.x), CheckedAdd(sum.y, point.y)};
    }
    return {sum.x / 4, sum.y / 4};
}

ScreenPoint PaintQuad(const Quad& quad, Colour fill)
{
    const ScreenPoint centroid = OutlineQuad(quad, MarkerColour);
    Picture& picture = CurrentPicture();
    picture.SetBrushColour(fill);
    // The fill stops at the marker colour alone and runs over anything else inside the quad, older
    // black outlines included.
    picture.FloodFill(centroid.x, centroid.y, MarkerColour);
    OutlineQuad(quad, OutlineColour);
    return centroid;
}

void PaintFacelets(int first, int last)
{
    for (int p = first; p <= last; ++p) PaintFacelet(p);
}

void PaintFaceletPair(int a, int b)
{
    PaintFacelet(a);
    PaintFacelet(b);
}

void DrawRestingCube()
{
    for (const RestingFace& face : RestingFaces) {
        ScreenVector& axis = ViewAxis(face.axis);
        axis = {CheckedMul(axis.x, face.pushOut), CheckedMul(axis.y, face.pushOut)};
        // Facing reads just the other two axes, so pushing this one out does not change its
        // answer. Under the default View Facing(X) is −4000, and face 0 is painted here, face 1 in
        // the second loop.
        PaintFace(Facing(face.axis) > 0 ? face.negativeFace + 1 : face.negativeFace);
        // Exact, as the axis was just multiplied by the same number.
        axis = {axis.x / face.pushOut, axis.y / face.pushOut};
    }
    // Painted last, so that the near faces cover the far ones where they overlap.
    for (const RestingFace& face : RestingFaces)
        PaintFace(Facing(face.axis) > 0 ? face.negativeFace : face.negativeFace + 1);
}

PaintedFacelets::PaintedFacelets(const Facelets& state)
    : before_(paintedFacelets)
{
    // Keeps the address, so the state must outlive this object. Nested ones must end in reverse
    // order, as scopes do, for each to restore the right facelets.
    paintedFacelets = &state;
}

PaintedFacelets::~PaintedFacelets() { paintedFacelets = before_; }

void DrawRestingState(const Facelets& state)
{
    const PaintedFacelets painted(state);
    ClearPicture();
    DrawRestingCube();
}

void DrawRestingCubeOn(Picture& picture)
{
    // Read directly, not through CurrentPicture, which would throw when none is attached yet.
    Picture* const attached = attachedPicture;
    const ViewState view = View;
    AttachPicture(picture);
    InitView(picture.LogicalWidth(), picture.LogicalHeight(), picture.Ratio());
    ClearPicture();
    DrawRestingCube();
    View = view;
    attachedPicture = attached;
}

void ShowLetters(bool on, FaceLetters set) { letters = {on, set}; }

bool LettersShown() { return letters.shown; }

void ResetCube()
{
    ResetState();
    DrawRestingCube();
}

void CommitTurn(const TurnTable& table)
{
    // Applied before drawing, so that the picture shows the cube after the turn.
    ApplyTurnTable(table);
    ClearPicture();
    DrawRestingCube();
}

}  // namespace tesmar
