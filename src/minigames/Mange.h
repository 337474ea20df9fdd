#pragma once
// The colour-code game: a hidden code of four different colours out of six (1 white, 2 yellow, 3 green,
// 4 red, 5 blue, 6 black). The player drags coloured pegs from the supply into the four holes of the open
// row; a full row is locked and scored with black key pegs (right colour, right hole) and white key pegs
// (right colour, other hole), and the next of the seven rows opens. A peg carries its colour as its tag
// ("1".."6"; "0" once locked in a scored row). Pegs have box colliders found by rays from the camera.

#include <string>

#include <array>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Camera;

class Mange : public Component {
    VK_REFLECTABLE;

public:
    static constexpr int RowCount = 7;
    static constexpr int HoleCount = 4;

    Mange() = default;
    Mange(const Mange&) = default;

    Routine Raycast4();
    void InitColors();
    void InitHelpers();
    void InitPoint();

    // Fisher-Yates, from the last entry down, each swapped with one drawn from the entries up to it.
    template <typename T, size_t N>
    static void Shuffle(std::array<T, N>& array) {
        for (size_t m = N; m >= 2; --m) std::swap(array[m - 1], array[Random::Range(0, static_cast<int>(m))]);
    }

    struct Keys {
        int blacks = 0, whites = 0;
        bool operator==(const Keys&) const = default;
    };
    // The key pegs of a full row: a black for each hole holding the code's colour of that hole, a white for
    // each further colour of the code the row holds elsewhere. A code colour is counted once however often
    // the row repeats it (a peg moved within the board can repeat a colour).
    static Keys Score(const std::array<int, HoleCount>& row, const std::array<int, HoleCount>& code);

    const std::array<int, HoleCount>& Code() const { return randomColor; }
    int CurrentRow() const { return currentRow; }
    int ChosenColor(int row, int hole) const { return choosenColor[row][hole]; }
    bool Locked() const { return locked; }
    Vector3 HoleCentre(int row, int hole) const;
    Vector3 SupplyPoint(int color) const { return startPoint[color - 1]; }

protected:
    void Start() override;
    void Update() override;

private:
    GameObject* RayThroughPointer() const;
    static int ColorOf(const GameObject* peg);
    Vector3 Origin() const;
    GameObject* FindHelper(const std::vector<Ref<GameObject>>& helpers, const std::string& name) const;
    void Release();

    Ref<GameObject> parent;
    Ref<GameObject> white;
    Ref<GameObject> yellow;
    Ref<GameObject> green;
    Ref<GameObject> red;
    Ref<GameObject> blue;
    Ref<GameObject> black;
    std::vector<Ref<GameObject>> blackHelpers;
    std::vector<Ref<GameObject>> whiteHelpers;
    Ref<Camera> camera_for_raycasting;

    // Run-time state.
    std::array<int, 6> colors{};
    std::array<int, HoleCount> randomColor{};
    std::array<std::array<int, HoleCount>, RowCount> choosenColor{};
    int currentRow = 0;
    bool inBox = false;
    std::array<Vector3, 6> startPoint{};
    float dist = 0;
    int count = 0;
    bool locked = false;
    bool dragging = false;
    Vector3 offset;
    Vector3 v3;
    Ref<GameObject> drag_gm;
};

}  // namespace vk
