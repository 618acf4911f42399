#include "turns/Turns.h"

#include <array>
#include <cmath>

#include "render/Checked.h"
#include "render/Painters.h"
#include "render/Slabs.h"

namespace tesmar {

std::uint8_t FrameCount = NormalFrameCount;

namespace {

std::function<void()> frameHook;
FrameProgress progress{};
// The quick run being played: its frames in all, and how many are drawn; none while 0.
int runFrames = 0;
int runDrawn = 0;

enum class Moving : std::uint8_t { NegativeHalf, PositiveHalf, WholeCube };

struct TurnMotion {
    Axis axis;
    Moving moving;
};

// Indexed by Turn. The turning part rotates about its axis: the negative face the positive
// way, the positive face and the whole cube the negative way, so each face turns clockwise
// as seen from outside it.
inline constexpr std::array<TurnMotion, 9> TurnMotions{{
    {Axis::X, Moving::NegativeHalf}, {Axis::X, Moving::PositiveHalf}, {Axis::X, Moving::WholeCube},
    {Axis::Y, Moving::NegativeHalf}, {Axis::Y, Moving::PositiveHalf}, {Axis::Y, Moving::WholeCube},
    {Axis::Z, Moving::NegativeHalf}, {Axis::Z, Moving::PositiveHalf}, {Axis::Z, Moving::WholeCube},
}};

constexpr long double HalfPi = 1.57079632679489661923132169163975144L;

// The two axis vectors spanning the plane of rotation, rotated together by one angle. They are
// put back when the plane goes, so that the View is the one the turn found even when painting
// a frame throws (the geometry's checked arithmetic may).
class RotatingPlane {
public:
    explicit RotatingPlane(Axis axis)
        : a_(ViewAxis(NextAxis(axis))),
          b_(ViewAxis(NextAxis(axis, 2))),
          a0_(a_),
          b0_(b_)
    {
    }
    ~RotatingPlane() { Restore(); }
    RotatingPlane(const RotatingPlane&) = delete;
    RotatingPlane& operator=(const RotatingPlane&) = delete;

    // With the View of a picture at ratio 1 and the program's frame counts no rotated component
    // comes near a tie (the nearest, 35√2 ≈ 49.4975, is a quarter of a hundredth from its half),
    // so neither the tie rule nor a last-bit difference in a sine decides a pixel; the frame
    // digests of the tests pin every frame.
    void Rotate(double angle)
    {
        const long double c = std::cos(static_cast<long double>(angle));
        const long double s = std::sin(static_cast<long double>(angle));
        a_.x = CheckedRound(c * a0_.x + s * b0_.x);
        a_.y = CheckedRound(c * a0_.y + s * b0_.y);
        b_.x = CheckedRound(-s * a0_.x + c * b0_.x);
        b_.y = CheckedRound(-s * a0_.y + c * b0_.y);
    }

    void Restore()
    {
        a_ = a0_;
        b_ = b0_;
    }

private:
    ScreenVector& a_;
    ScreenVector& b_;
    const ScreenVector a0_;
    const ScreenVector b0_;
};

void DrawFrame(const TurnMotion& motion, RotatingPlane& plane, double angle)
{
    // The negative half is painted first whatever turns: with our View the positive halves
    // are the nearer ones. The still half always sees the saved View.
    ClearPicture();
    if (motion.moving != Moving::PositiveHalf) plane.Rotate(angle);
    DrawSlab(motion.axis, Half::Negative);
    if (motion.moving == Moving::NegativeHalf) plane.Restore();
    if (motion.moving == Moving::PositiveHalf) plane.Rotate(angle);
    DrawSlab(motion.axis, Half::Positive);
    if (motion.moving != Moving::NegativeHalf) plane.Restore();
}

// Every frame of the turn, each handed to the hook; the picture is left showing the last.
void AnimateTurn(Turn turn, Direction direction)
{
    const TurnMotion& motion = TurnMotions[static_cast<std::size_t>(turn)];
    const bool positiveWay = (motion.moving == Moving::NegativeHalf) == (direction == Direction::Forward);
    const long double sign = positiveWay ? 1.0L : -1.0L;
    const int frames = FrameCount;
    RotatingPlane plane(motion.axis);
    for (int k = 1; k <= frames; ++k) {
        const auto angle = static_cast<double>(sign * HalfPi / frames * k);
        DrawFrame(motion, plane, angle);
        progress = runFrames > 0 ? FrameProgress{++runDrawn, runFrames, true} : FrameProgress{k, frames, false};
        if (frameHook) frameHook();
    }
}

}  // namespace

void SetFrameHook(std::function<void()> hook) { frameHook = std::move(hook); }

const FrameProgress& CurrentFrame() { return progress; }

QuickRun::QuickRun(int turns)
{
    FrameCount = ScrambleFrameCount;
    runFrames = turns * ScrambleFrameCount;
    runDrawn = 0;
}

QuickRun::~QuickRun()
{
    FrameCount = NormalFrameCount;
    runFrames = 0;
}

void PlayTurn(Turn turn, Direction direction)
{
    AnimateTurn(turn, direction);
    CommitTurn(direction == Direction::Forward ? TableOf(turn) : InverseTableOf(turn));
}

void ShowTurnOf(const Facelets& state, Turn turn)
{
    {
        const PaintedFacelets painted(state);
        AnimateTurn(turn, Direction::Forward);
    }
    DrawRestingState(Moved(state, TableOf(turn)));
}

}  // namespace tesmar
