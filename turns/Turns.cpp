#include "turns/Turns.h"

#include <array>
#include <cmath>
#include <utility>

#include "render/Checked.h"
#include "render/Painters.h"
#include "render/Slabs.h"

namespace tesmar {

std::uint8_t FrameCount = NormalFrameCount;

namespace {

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

// Frame k of the move's frames: the turning part that far round, the rest as it lies.
void DrawTurnFrame(Move move, int k, int frames)
{
    const TurnMotion& motion = TurnMotions[static_cast<std::size_t>(move.turn)];
    const bool positiveWay = (motion.moving == Moving::NegativeHalf) != move.backward;
    const long double sign = positiveWay ? 1.0L : -1.0L;
    RotatingPlane plane(motion.axis);
    DrawFrame(motion, plane, static_cast<double>(sign * HalfPi / frames * k));
}

}  // namespace

Facelets EndOf(const Motion& motion) { return Moved(motion.from, motion.moves); }

MotionFrames::MotionFrames(const Facelets& from, std::span<const Move> moves, int frames, bool quick)
    : facelets_(from), moves_(moves), frames_(frames), quick_(quick)
{
}

MotionFrames::MotionFrames(const Motion& motion)
    : MotionFrames(motion.from, motion.moves, motion.frames, motion.quick)
{
}

std::optional<FrameProgress> MotionFrames::DrawNext()
{
    while (move_ < moves_.size() && frame_ == frames_) {
        facelets_ = Moved(facelets_, TableOf(moves_[move_]));
        ++move_;
        frame_ = 0;
    }
    if (move_ == moves_.size()) {
        if (!std::exchange(rested_, true)) DrawRestingState(facelets_);
        return std::nullopt;
    }
    ++frame_;
    ++drawn_;
    {
        const PaintedFacelets painted(facelets_);
        DrawTurnFrame(moves_[move_], frame_, frames_);
    }
    if (quick_) return FrameProgress{drawn_, frames_ * static_cast<int>(moves_.size()), true};
    return FrameProgress{frame_, frames_, false};
}

void PlayTurn(Turn turn, Direction direction, const FrameShown& shown)
{
    const Move move{.turn = turn, .backward = direction == Direction::Backward};
    MotionFrames frames(CubeState, std::span(&move, 1), FrameCount, false);
    while (const std::optional<FrameProgress> progress = frames.DrawNext())
        if (shown) shown(*progress);
    // The picture already shows the cube the table leaves.
    ApplyTurnTable(TableOf(move));
}

}  // namespace tesmar
