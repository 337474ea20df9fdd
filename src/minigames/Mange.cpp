/*
 * Runs the board as physics objects and keeps its own record of the open row beside them. Start
 * draws the code and lays out its display pegs; Update picks up and drags a peg; Release puts it
 * into a hole or sends it back to the supply. Both outcomes start Raycast4, which compares the
 * recorded row with the pegs that rays find and, once four stand, locks and scores them. The two
 * sides share choosenColor and currentRow, while locked stops dragging during the check.
 */
#include "minigames/Mange.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(Mange, Component, parent, white, yellow, green, red, blue, black, blackHelpers, whiteHelpers,
        camera_for_raycasting);

namespace {

// Hole k of row r: its centre, as offsets from the board (rows step 2 to the left).
constexpr float HoleX[Mange::HoleCount] = {22.2219f, 22.2208f, 22.2205f, 22.22f};
constexpr float HoleY[Mange::HoleCount] = {2.692f, 4.21292f, 5.73345f, 7.25145f};
// The bands in y that count for each hole when a peg is dropped.
constexpr float BandLow[Mange::HoleCount] = {2, 3.5f, 5, 6.5f};
// Both bounds are exclusive and the bands meet without overlapping, so a height matches at most
// one hole.
constexpr float BandHigh[Mange::HoleCount] = {3.5f, 5, 6.5f, 8};
// Where the row check looks for a peg in each hole, and where it locks the pegs of a full row.
constexpr float CheckY[Mange::HoleCount] = {2.56f, 4.1f, 5.6f, 7.1f};
constexpr float LockY[Mange::HoleCount] = {2.6f, 4.1f, 5.6f, 7.1f};
// Height above the origin that separates board from supply: holes end near 7.25, supply pegs lie
// at 9.
constexpr float SupplyLine = 8;
constexpr float DragLift = 2;

// Gives the first object hit in the +z direction, whatever its tag, or null; a caller that needs a
// peg must pass the result through ColorOf.
GameObject* PegAlong(Vector3 from) {
    RaycastHit hit = Physics::Raycast(Ray{from, {0, 0, 1}});
    return hit ? &hit.transform()->gameObject() : nullptr;
}

}  // namespace

Vector3 Mange::Origin() const {
    GameObject* board = parent.Get();
    return board ? board->transform().position() : transform().position();
}

// With the origin at 0, row 3 and hole 1 give x = 22.2208 - 6 = 16.2208 and y = 4.21292. Neither
// index is checked.
Vector3 Mange::HoleCentre(int row, int hole) const {
    Vector3 o = Origin();
    return {o.x + HoleX[hole] - 2.f * row, o.y + HoleY[hole], 0};
}

// Null, and a tag other than one digit from 1 to 6, give 0. The "0" of a scored peg therefore
// makes it impossible to pick up or release again.
int Mange::ColorOf(const GameObject* peg) {
    if (!peg) return 0;
    const std::string& tag = peg->tag();
    return tag.size() == 1 && tag[0] >= '1' && tag[0] <= '6' ? tag[0] - '0' : 0;
}

void Mange::Start() {
    currentRow = 0;
    InitColors();
    InitHelpers();
    const Ref<GameObject>* display[] = {&white, &yellow, &green, &red, &blue, &black};
    const Vector3 o = Origin();
    for (int i = 0; i < HoleCount; ++i) {
        // The code is the first four entries of a shuffled permutation, hence four different
        // colours. A drawn 3 takes display[2], the green peg.
        randomColor[i] = colors[i];
        if (GameObject* peg = display[colors[i] - 1]->Get())
            peg->transform().SetPosition({o.x + 1.55f, 2.712f + 1.52f * i, -0.5f});
    }
    InitPoint();
}

void Mange::InitColors() {
    // Refilled before shuffling: swaps keep the six values distinct, which the code relies on.
    colors = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 5; ++i) Shuffle(colors);
}

void Mange::InitHelpers() {
    for (const auto* helpers : {&blackHelpers, &whiteHelpers})
        for (const auto& key : *helpers)
            if (GameObject* go = key.Get()) go->SetActive(false);
}

void Mange::InitPoint() {
    const Vector3 o = Origin();
    // Colour c is stored at index c - 1; colour 3 lies at x = 21 - 3 = 18 from the origin. Update
    // repeats this so that the points follow a board that moves.
    for (int c = 1; c <= 6; ++c) startPoint[c - 1] = {o.x + 21 - 1.5f * (c - 1), o.y + 9, -0.5f};
}

GameObject* Mange::RayThroughPointer() const {
    Camera* cam = camera_for_raycasting.Get();
    if (!cam) return nullptr;
    Vector3 mouse = Input::mousePosition();
    RaycastHit hit = Physics::Raycast(cam->ScreenPointToRay({mouse.x, mouse.y}));
    return hit ? &hit.transform()->gameObject() : nullptr;
}

void Mange::Update() {
    InitPoint();
    Camera* cam = camera_for_raycasting.Get();
    if (!cam) return;
    const Vector3 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        GameObject* peg = RayThroughPointer();
        if (ColorOf(peg) != 0) {
            drag_gm.Reset(peg);
            const Vector3 at = peg->transform().position();
            // ScreenToWorldPoint needs a depth, and this one keeps the pointer on the peg's plane.
            // The offset then holds the peg where it was gripped instead of centring it on the
            // pointer.
            dist = at.z - cam->transform().position().z;
            v3 = cam->ScreenToWorldPoint({mouse.x, mouse.y, dist});
            offset = at - v3;
            dragging = true;
            // Marks a peg taken from the board, which Release may put down although its colour is
            // still listed in the row.
            if (at.y < Origin().y + SupplyLine) inBox = true;
        }
    }
    if (Input::GetMouseButton(0) && dragging && !locked) {
        if (GameObject* peg = drag_gm.Get()) {
            v3 = cam->ScreenToWorldPoint({mouse.x, mouse.y, dist});
            Vector3 to = v3 + offset;
            // The lift is taken from a freshly computed position, so it does not add up from frame
            // to frame.
            to.z -= DragLift;
            peg->transform().SetPosition(to);
        }
    }
    if (Input::GetMouseButtonUp(0)) Release();
}

// Works on the peg under the pointer at release, not on drag_gm. An object without a colour ends
// it before a check is started.
void Mange::Release() {
    dragging = false;
    GameObject* peg = RayThroughPointer();
    const int color = ColorOf(peg);
    if (color == 0) return;
    const int r = currentRow;
    const Vector3 o = Origin();
    Vector3 at = peg->transform().position();
    int hole = -1;
    // The column is 2 wide around the row's centre: row 2 accepts x between 17.2 and 19.2 from the
    // origin. After the last row no hole matches and the peg goes back.
    if (r < RowCount && at.x > o.x + 21.2f - 2 * r && at.x < o.x + 23.2f - 2 * r)
        for (int k = HoleCount - 1; k >= 0 && hole < 0; --k)
            if (at.y > o.y + BandLow[k] && at.y < o.y + BandHigh[k]) hole = k;
    if (hole >= 0) {
        const Vector3 centre = HoleCentre(r, hole);
        // The ray starts half a unit behind the lifted peg's centre, to look for a peg already in
        // the hole; its answer replaces the recorded entry.
        GameObject* there = PegAlong({centre.x, centre.y, at.z + 0.5f});
        choosenColor[r][hole] = ColorOf(there);
        at.z += DragLift;
        peg->transform().SetPosition(at);
        bool colourInRow = false;
        for (int k = 0; k < HoleCount; ++k)
            if (k != hole && choosenColor[r][k] == color) colourInRow = true;
        const bool empty = choosenColor[r][hole] == 0;
        // Moving colour 3 from hole 0 to hole 2 finds it still recorded at hole 0; inBox lets it
        // pass, and Raycast4 clears hole 0 later.
        if (empty && (!colourInRow || inBox)) {
            // A peg moved within the board may repeat a colour the row still lists from its old hole.
            if (colourInRow) inBox = false;
            peg->transform().SetPosition({centre.x, centre.y, at.z});
            choosenColor[r][hole] = color;
            StartRoutine(Raycast4());
            return;
        }
    }
    // A refused peg may have left a hole, so the row is checked here too.
    peg->transform().SetPosition(startPoint[color - 1]);
    StartRoutine(Raycast4());
}

GameObject* Mange::FindHelper(const std::vector<Ref<GameObject>>& helpers, const std::string& name) const {
    for (const auto& key : helpers)
        if (GameObject* go = key.Get(); go && go->name() == name) return go;
    return nullptr;
}

Mange::Keys Mange::Score(const std::array<int, HoleCount>& row, const std::array<int, HoleCount>& code) {
    Keys keys;
    // Colours 1..6 left over once the blacks are taken, in the row and in the code.
    std::array<int, 7> rowLeft{}, codeLeft{};
    // Row {1,2,3,4} against code {1,3,5,2} gives one black for the 1; of the leftovers, 2 and 3
    // occur on both sides, giving two whites.
    for (int k = 0; k < HoleCount; ++k) {
        if (row[k] == code[k]) {
            ++keys.blacks;
        } else {
            if (row[k] >= 1 && row[k] <= 6) ++rowLeft[row[k]];
            if (code[k] >= 1 && code[k] <= 6) ++codeLeft[code[k]];
        }
    }
    for (int c = 1; c <= 6; ++c) keys.whites += std::min(rowLeft[c], codeLeft[c]);
    return keys;
}

Routine Mange::Raycast4() {
    locked = true;
    co_await WaitSeconds(0.2f);
    const int r = currentRow;
    if (r < RowCount) {
        const Vector3 o = Origin();
        const float x = o.x + 22.2f - 2 * r;
        // Clears entries whose hole is empty but fills none in; colours are recorded by Release
        // alone.
        for (int k = 0; k < HoleCount; ++k)
            if (!PegAlong({x, o.y + CheckY[k], o.z - 4})) choosenColor[r][k] = 0;
        count = 0;
        for (int k = 0; k < HoleCount; ++k) count += choosenColor[r][k] != 0 ? 1 : 0;
        if (count == HoleCount) {
            for (int k = 0; k < HoleCount; ++k)
                if (GameObject* peg = PegAlong({x, o.y + LockY[k], o.z - 6})) peg->SetTag("0");
            const auto [blacks, whites] = Score(choosenColor[r], randomColor);
            for (int s = 0; s < blacks + whites && s < HoleCount; ++s) {
                // The index runs on from blacks to whites: in row 2, one black and two whites show
                // "b20", "w21" and "w22".
                const std::string name = (s < blacks ? "b" : "w") + std::to_string(r) + std::to_string(s);
                if (GameObject* key = FindHelper(s < blacks ? blackHelpers : whiteHelpers, name))
                    key->SetActive(true);
            }
            ++currentRow;
        }
    }
    locked = false;
}

}  // namespace vk
