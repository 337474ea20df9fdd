#pragma once
// The racing game on the handheld console prop: the car keeps its column and changes lanes while a strip of
// obstacle blocks scrolls towards it; a dark block ends the race, the finish line wins it and shows a secret
// message. The console's start and arrow buttons are world objects and also keys. When the bomb carrier
// leaves, the console turns for good into a blinking bomb warning with an alarm, the small console's border
// blinking with it.

#include "contracts/IRacingGameManger.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class AudioSource;
class Camera;
class SpriteRenderer;

class RacingGameManger : public Component, public IRacingGameManger {
    VK_REFLECTABLE;

public:
    RacingGameManger() = default;
    RacingGameManger(const RacingGameManger&) = default;

    void ShowMessageAboutBomb() override;
    void CircleBtnClicked();
    void UpBtnClicked();
    void DownBtnClicked();
    void LeftBtnClicked();
    void RightBtnClicked();
    void GameOver();
    void Win();
    Routine InitSmallAtari();

    bool IsRacing() const { return start_racing_game; }
    bool IsGameOver() const { return game_over; }
    bool IsWon() const { return win; }
    bool BombWarningShown() const { return messageAboutBombIsActive; }
    float BlockWidth() const { return block_w; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Click();
    static void Play(const Ref<AudioSource>& source);
    static void Stop(const Ref<AudioSource>& source);

    Ref<GameObject> PlayLetter;
    Ref<GameObject> GameOverLetter;
    Ref<GameObject> secretMessage;
    Ref<GameObject> MessageAboutBomb;
    Ref<GameObject> gameBorad;
    Ref<GameObject> bg_tiled;
    Ref<GameObject> mainCar;
    Ref<GameObject> carsObstacle;
    Ref<SpriteRenderer> block_for_calculate_bounds;
    Ref<GameObject> CircleBtn;
    Ref<GameObject> LeftBtn;
    Ref<GameObject> RightBtn;
    Ref<GameObject> UpBtn;
    Ref<GameObject> DownBtn;
    float repeat_time = 0.2f;
    Ref<AudioSource> start_game_audio;
    Ref<AudioSource> bg_game_audio;
    Ref<AudioSource> gameover_game_audio;
    Ref<AudioSource> win_game_audio;
    Ref<AudioSource> move_game_audio;
    Ref<AudioSource> message_alarm_audio;

    // Run-time state.
    Ref<GameObject> small_atari_border;
    double start_time_racing_game = 0;
    double start_time_play_letter = 0;
    double start_time_gameover = 0;
    double total_game_over_time = 0;
    double start_time_win = 0;
    float repeat_win_time = 0.5f;
    bool messageAboutBombIsActive = false;
    double start_time_message = 0;
    float repeat_message_time = 0.5f;
    float block_w = 0;
    bool start_racing_game = false;
    bool game_over = false;
    bool win = false;
    Vector3 main_car_first_pos;
    Vector3 cars_obstacle_first_pos;
    Ref<Camera> camera_for_raycasting;
};

}  // namespace vk
