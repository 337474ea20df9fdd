/*
 * Drives a small racing game as a set of flags and timers. With no flag set the title blinks;
 * CircleBtnClicked starts the race, in which Update shifts the strip of obstacles block by block
 * while the up and down buttons change the car's lane. GameOver and Win end the race, put car and
 * strip back and set the flag whose blinking Update then runs. ShowMessageAboutBomb overrides all
 * this, and from then on Update handles neither clicks nor keys.
 */
#include "minigames/RacingGameManger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "minigames/ObjectSwitches.h"
#include "minigames/SmallAtari.h"

namespace vk {

VK_TYPE(RacingGameManger, Component, PlayLetter, GameOverLetter, secretMessage, MessageAboutBomb, gameBorad,
        bg_tiled, mainCar, carsObstacle, block_for_calculate_bounds, CircleBtn, LeftBtn, RightBtn, UpBtn,
        DownBtn, repeat_time, start_game_audio, bg_game_audio, gameover_game_audio, win_game_audio,
        move_game_audio, message_alarm_audio);
VK_METHODS(RacingGameManger, ShowMessageAboutBomb, CircleBtnClicked, UpBtnClicked, DownBtnClicked,
           LeftBtnClicked, RightBtnClicked, GameOver, Win);

using minigames::SetActive;
using minigames::Shown;
using minigames::Toggle;

namespace {

constexpr double LetterBlink = 0.4;
constexpr double GameOverShown = 2.5;
// Lanes are counted in blocks down from the board's y position, so the top lane has the smaller
// number.
constexpr int TopLane = 2;
constexpr int BottomLane = 9;

}  // namespace

void RacingGameManger::Play(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.Get()) s->Play();
}

void RacingGameManger::Stop(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.Get()) s->Stop();
}

void RacingGameManger::OnEnable() {
    SetActive(PlayLetter, true);
    SetActive(mainCar, false);
    SetActive(carsObstacle, false);
    SetActive(secretMessage, false);
    SetActive(MessageAboutBomb, false);
    messageAboutBombIsActive = false;
    camera_for_raycasting.Reset(FindFirstObjectByType<Camera>());
    start_time_racing_game = start_time_play_letter = Time::GameTime();
    // One block's width serves as the unit for both the strip's steps and the car's lanes, so
    // blocks are taken as square.
    if (SpriteRenderer* block = block_for_calculate_bounds.Get()) block_w = block->bounds().size().x;
    StartRoutine(InitSmallAtari());
    // GameOver and Win restore these local positions, so they have to be read before a race moves
    // the objects.
    if (GameObject* car = mainCar.Get()) main_car_first_pos = car->transform().localPosition();
    if (GameObject* strip = carsObstacle.Get()) cars_obstacle_first_pos = strip->transform().localPosition();
}

void RacingGameManger::OnDisable() {
    Stop(message_alarm_audio);
}

Routine RacingGameManger::InitSmallAtari() {
    // The border is looked up a second after enabling; until then small_atari_border is not set
    // from here. Without a SmallAtari nothing is changed.
    co_await WaitSeconds(1);
    if (SmallAtari* small = FindFirstObjectByType<SmallAtari>()) {
        small_atari_border.Reset(small->Border());
        SetActive(small_atari_border, false);
    }
}

void RacingGameManger::Update() {
    const double now = Time::GameTime();
    // The alarm message suspends the title, the race and the game-over blinking, but not their
    // flags.
    if (!messageAboutBombIsActive) {
        if (!start_racing_game && !win && !game_over && now - start_time_play_letter >= LetterBlink) {
            Toggle(PlayLetter);
            start_time_play_letter = now;
        }
        if (start_racing_game && !win && !game_over && now - start_time_racing_game >= repeat_time) {
            // One whole block per repeat_time, in the direction of +x. The timer restarts from the
            // current time, so a long frame still gives a single step.
            if (GameObject* strip = carsObstacle.Get()) strip->transform().Translate({block_w, 0, 0});
            start_time_racing_game = now;
        }
        if (game_over && !win && now - start_time_gameover >= LetterBlink) {
            Toggle(GameOverLetter);
            start_time_gameover = now;
            // Tested only when the letters blink, so the time is rounded up to a blink: with steps
            // of 0.4 s, 2.4 is too short and they go at about 2.8 s. Clearing game_over lets the
            // title blink again.
            if (now - total_game_over_time > GameOverShown) {
                game_over = false;
                SetActive(GameOverLetter, false);
            }
        }
    }
    if (win && now - start_time_win >= repeat_win_time) {
        Toggle(secretMessage);
        // The interval follows the new state: half a second visible, 0.15 s hidden.
        // ShowMessageAboutBomb clears win, so this does not run beside the alarm.
        repeat_win_time = Shown(secretMessage) ? 0.5f : 0.15f;
        start_time_win = now;
    }
    if (messageAboutBombIsActive) {
        if (now - start_time_message >= repeat_message_time) {
            Toggle(MessageAboutBomb);
            Toggle(small_atari_border);
            repeat_message_time = Shown(MessageAboutBomb) ? 0.5f : 0.15f;
            start_time_message = now;
        }
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (Camera* cam = camera_for_raycasting.Get()) {
            Vector3 mouse = Input::mousePosition();
            Ray ray = cam->ScreenPointToRay({mouse.x, mouse.y});
            // The console's face lies over the whole prop; the button is the collider behind it.
            std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({ray.origin.x, ray.origin.y});
            // A lone hit is ignored, since the button is expected as the second collider in the
            // list.
            if (hits.size() >= 2) {
                GameObject* button = &hits[1]->gameObject();
                if (button == CircleBtn.Get())
                    CircleBtnClicked();
                else if (button == LeftBtn.Get() || button == RightBtn.Get())
                    Click();
                else if (button == UpBtn.Get())
                    UpBtnClicked();
                else if (button == DownBtn.Get())
                    DownBtnClicked();
            }
        }
    }
    // The keys mirror the console's buttons, and the else chain handles one of them per frame.
    // Left and right merely click.
    if (Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown("enter"))
        CircleBtnClicked();
    else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow))
        Click();
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        UpBtnClicked();
    else if (Input::GetKeyDown(KeyCode::DownArrow))
        DownBtnClicked();
}

void RacingGameManger::ShowMessageAboutBomb() {
    SetActive(mainCar, false);
    SetActive(carsObstacle, false);
    SetActive(bg_tiled, false);
    // Ends the blinking of the secret message, which Update would otherwise toggle back into view.
    win = false;
    SetActive(PlayLetter, false);
    SetActive(GameOverLetter, false);
    SetActive(secretMessage, false);
    SetActive(MessageAboutBomb, true);
    messageAboutBombIsActive = true;
    Play(message_alarm_audio);
}

void RacingGameManger::CircleBtnClicked() {
    // During a race the button does no more than click; a restart here would reset the timer and
    // replay the music.
    if (!start_racing_game) {
        start_racing_game = true;
        SetActive(PlayLetter, false);
        SetActive(secretMessage, false);
        SetActive(mainCar, true);
        SetActive(carsObstacle, true);
        SetActive(bg_tiled, true);
        game_over = win = false;
        SetActive(GameOverLetter, false);
        // Restarted so that the strip waits a full repeat_time before its first step.
        start_time_racing_game = Time::GameTime();
        Play(start_game_audio);
        if (AudioSource* music = bg_game_audio.Get()) {
            const AudioSource* start = start_game_audio.Get();
            // The music begins when the start sound has played out, or at once if there is no such
            // clip.
            music->PlayDelayed(start && start->clip() ? start->clip()->length() : 0);
        }
    }
    Click();
}

// With the board at y = 0 and blocks of 1, the limit is -2.5: a car at -3 moves up to -2, and one
// at -2 stays. The click sounds either way.
void RacingGameManger::UpBtnClicked() {
    GameObject* car = mainCar.Get();
    GameObject* board = gameBorad.Get();
    // Half a block of slack: the car stands on the grid up to rounding.
    if (car && board &&
        car->transform().position().y < board->transform().position().y - TopLane * block_w - block_w / 2)
        car->transform().Translate({0, block_w, 0});
    Click();
}

void RacingGameManger::DownBtnClicked() {
    GameObject* car = mainCar.Get();
    GameObject* board = gameBorad.Get();
    // The mirrored limit is -9 + 0.5 = -8.5: a car at -8 moves down to -9 and stays there.
    if (car && board &&
        car->transform().position().y > board->transform().position().y - BottomLane * block_w + block_w / 2)
        car->transform().Translate({0, -block_w, 0});
    Click();
}

void RacingGameManger::LeftBtnClicked() {
    Click();
}

void RacingGameManger::RightBtnClicked() {
    Click();
}

void RacingGameManger::Click() {
    Play(move_game_audio);
}

void RacingGameManger::GameOver() {
    SetActive(mainCar, false);
    SetActive(carsObstacle, false);
    SetActive(GameOverLetter, true);
    if (GameObject* car = mainCar.Get()) car->transform().SetLocalPosition(main_car_first_pos);
    if (GameObject* strip = carsObstacle.Get()) strip->transform().SetLocalPosition(cars_obstacle_first_pos);
    // Two clocks start together: the first restarts with each blink, the second keeps the moment
    // of the crash to measure the total time shown.
    start_time_gameover = total_game_over_time = Time::GameTime();
    // The race flag has to drop, or the strip would move again once game_over is cleared and
    // CircleBtnClicked would refuse a new race.
    start_racing_game = false;
    game_over = true;
    Stop(bg_game_audio);
    Play(gameover_game_audio);
}

void RacingGameManger::Win() {
    SetActive(mainCar, false);
    SetActive(carsObstacle, false);
    // Unlike GameOver, this hides the tiled background too; CircleBtnClicked shows it again.
    SetActive(bg_tiled, false);
    SetActive(secretMessage, true);
    if (GameObject* car = mainCar.Get()) car->transform().SetLocalPosition(main_car_first_pos);
    if (GameObject* strip = carsObstacle.Get()) strip->transform().SetLocalPosition(cars_obstacle_first_pos);
    start_time_win = Time::GameTime();
    start_racing_game = false;
    // Has no time limit: the message blinks until a new race or the alarm clears the flag.
    win = true;
    Stop(bg_game_audio);
    Play(win_game_audio);
}

}  // namespace vk
