#pragma once
// The one popup of the game, as every subsystem sees it: alerts, yes/no questions, request dialogs after a
// chat and confirmations. Callers pass localization keys (the tables below) with their text scopes and a list
// of buttons; the box localizes and shows them. The shell's DialogueBox implements it and lives for the whole
// run; callers find it with FindSceneService and treat a missing box as "nothing shown".

#include <string>
#include <vector>

#include "core/ButtonData.h"
#include "core/MainStoryName.h"

namespace vk {

class IDialogueBox {
public:
    // Body keys. The first seven are English sentences used as keys; they are looked up like any other key.
    struct Message {
        static constexpr const char* NotEnoughMoneyToPurchase =
            "YOU DO NOT HAVE ENOUGH MONEY TO PURCHASE THE ITEM";
        static constexpr const char* TimeShouldFinish =
            "The approve button is activated after finishing the time";
        static constexpr const char* TraderOnlyPurchase = "THE TRADER ONLY PURCHASES ITEMS";
        static constexpr const char* TraderOnlySell = "THE TRADER ONLY SELLS ITEMS";
        static constexpr const char* WantToPurchaseItemQuestion = "DO YOU WANT TO PURCHASE THIS ITEM?";
        static constexpr const char* WantToSellItemQuestion = "DO YOU WANT TO SELL THIS ITEM?";
        static constexpr const char* WantToTradeQuestion = "DO YOU WANT TO TRADE WITH ME?";
        static constexpr const char* WantToExitTheGameQuestionKey = "UI/want_exit_game";
        // The first menu's quit question: nothing of a day is under way there.
        static constexpr const char* WantToQuitTheGameQuestionKey = "UI/want_quit_game";
        static constexpr const char* WantToResetDaysQuestionKey = "UI/want_reset_game";
        static constexpr const char* WantToSleepKey = "UI/want_sleep_with_sick_family";
        static constexpr const char* WantToSleepWithoutProvidingMedicineKey =
            "UI/want_sleep_without_providing_medicine";
        static constexpr const char* EndlessCommingSoonKey = "UI/endless_mode_comming_soon";
        static constexpr const char* ThisEndlessModeCommingSoonKey = "UI/this_endless_mode_comming_soon";
        static constexpr const char* CharacterDesignCommingSoonKey = "UI/character_design_comming_soon";
        static constexpr const char* NextDaysDataWillBeDeleted = "UI/next_days_data_will_be_deleted";
        static constexpr const char* PassportModifierUsedMoreThanTwice =
            "UI/dialogue_box/passport_modifier_used_more_than_twice";
        static constexpr const char* DoYouLoveGameKey = "UI/dialogue_box/do_you_love_game";
        static constexpr const char* WillingToLeaveAReviewKey = "UI/dialogue_box/willing_leave_review";
        static constexpr const char* DoYouHaveFeedbackKey = "UI/dialogue_box/do_you_have_feedback";
        static constexpr const char* MinPerson = "UI/dialogue_box/min_person";
        static constexpr const char* VideoNotReady = "UI/dialogue_box/video_not_ready";
        static constexpr const char* NewCasualLevelsCommingSoon =
            "UI/dialogue_box/new_casual_levels_comming_soon";
        static constexpr const char* WhatchAdsToKnowWhatIsTheBribe =
            "UI/dialogue_box/whatch_ads_to_know_what_is_the_bribe";
        static constexpr const char* ThereIsNotEnoughMoney = "UI/dialogue_box/there_is_not_enough_money";
        static constexpr const char* YouMustChooseAtLeastOnePersonToMigrate =
            "end_of_day/day10/you_must_choose_one_person_to_migration";
        static constexpr const char* YouChoseYourself = "end_of_day/day10/you_chose_yourself";
        static constexpr const char* YouChoseYourWife = "end_of_day/day10/you_chose_your_wife";
        static constexpr const char* TryingSaveProgressPleaseWaite =
            "UI/dialogue_box/trying_save_progress_please_waite";
        static constexpr const char* PleaseUpdateTheGame = "UI/dialogue_box/PleaseUpdateTheGame";
        static constexpr const char* ThisSkinItemIsNotHideable = "UI/dialogue_box/ThisSkinItemIsNotHideable";
        static constexpr const char* NotEnoughCoinsKey = "UI/dialogue_box/not_enough_coins";
        static constexpr const char* YouAreNotLoggedIn = "UI/dialogue_box/YouAreNotLoggedIn";
        static constexpr const char* PleaseWait = "UI/dialogue_box/PleaseWait";
        static constexpr const char* ProgressSavedSuccessfully = "UI/dialogue_box/ProgressSavedSuccessfully";
        static constexpr const char* SavingProgressFailed = "UI/dialogue_box/SavingProgressFailed";
        static constexpr const char* NotAvailableNowCommingSoon =
            "UI/dialogue_box/NotAvailableNowCommingSoon";
        static constexpr const char* NotEnoughMoneyToAllocResource =
            "UI/dialogue_box/NotEnoughMoneyToAllocResource";
        static constexpr const char* ContinueWithoutAnyAllocResourcesWarning =
            "UI/dialogue_box/ContinueWithoutAnyAllocResourcesWarning";
        static constexpr const char* PeopleParamUnderThresholdWarning =
            "UI/dialogue_box/PeopleParamUnderThresholdWarning";
        static constexpr const char* SoudiPeaceResultDesc = "UI/dialogue_box/SoudiPeaceResultDesc";
        static constexpr const char* YouAreBlockadeAndCanNotGetThisdShipMoney =
            "UI/dialogue_box/YouAreBlockadeAndCanNotGetThisdShipMoney";
    };

    // Title keys.
    struct Title {
        static constexpr const char* EndlessKey = "UI/endless";
        static constexpr const char* CharacterDesign = "UI/character_design";
        static constexpr const char* AlertKey = "UI/ALERT";
        static constexpr const char* ExitKey = "UI/EXIT";
        static constexpr const char* ErrorKey = "UI/ERROR";
        static constexpr const char* InfoKey = "UI/INFO";
        static constexpr const char* PurchaseKey = "UI/PURCHASE";  // the trader's buy and sell questions
        static constexpr const char* TradeKey = "UI/TRADE";
        static constexpr const char* RequestKey = "UI/Request";
        static constexpr const char* UpdateIsAvailableKey = "UI/UpdateIsAvailable";
        static constexpr const char* Waiting = "UI/Waiting";
        static constexpr const char* Successfull = "UI/Successfull";
        static constexpr const char* Failed = "UI/Failed";
        static constexpr const char* SoudiPeaceResultTitle = "UI/SoudiPeaceResultTitle";
    };

    // Button label keys.
    struct CommonText {
        static constexpr const char* MainMenuKey = "UI/main_menu";
        static constexpr const char* CancelKey = "UI/cancel";
        static constexpr const char* NoKey = "UI/no";
        static constexpr const char* YesKey = "UI/yes";
        static constexpr const char* NotNow = "UI/not_now";
        static constexpr const char* YesWhatchAds = "UI/yes_whatch_ads";
        static constexpr const char* OkKey = "UI/ok";
        static constexpr const char* SureKey = "UI/sure";
        static constexpr const char* YesLove = "UI/yes_love";
        static constexpr const char* TwitterPage = "UI/twitter_page";
        static constexpr const char* Sleep = "result_section/sleep";
        static constexpr const char* Medicine = "result_section/medicine";
        static constexpr const char* Login = "UI/login";
    };

    virtual ~IDialogueBox() = default;

    // Shows the title and body (each looked up in its scope; DirectText shows the key itself, an empty title
    // key an empty title) and one button per entry, in order. Showing while a dialogue is open replaces it.
    virtual void Show(const std::string& titleTextKey, const std::string& bodyTextKey,
                      const std::vector<ButtonData>& buttonDataList,
                      MainStoryName titleMainStoryName = MainStoryName::Casual,
                      MainStoryName bodyMainStoryName = MainStoryName::Casual) = 0;
    // Hides the box and announces it.
    virtual void Close() = 0;
    // A new chat replaces a request dialog that is still open: its second (refusing) button is clicked, or,
    // without one, the chat engine is told the request was decided; the box is closed either way.
    virtual void CloseAndTryRejectChatRequestPopup() = 0;
    // True from a show until the next close.
    virtual bool DialogueBoxIsActive() const = 0;

    void Show(const std::string& titleTextKey, const std::string& bodyTextKey, const ButtonData& buttonData,
              MainStoryName titleMainStoryName = MainStoryName::Casual,
              MainStoryName bodyMainStoryName = MainStoryName::Casual) {
        Show(titleTextKey, bodyTextKey, std::vector<ButtonData>{buttonData}, titleMainStoryName,
             bodyMainStoryName);
    }
    // Without a title.
    void Show(const std::string& bodyTextKey, const ButtonData& buttonData,
              MainStoryName bodyMainStoryName = MainStoryName::Casual) {
        Show(std::string(), bodyTextKey, std::vector<ButtonData>{buttonData}, MainStoryName::Casual,
             bodyMainStoryName);
    }
    void Show(const std::string& bodyTextKey, const std::vector<ButtonData>& buttonDataList,
              MainStoryName bodyMainStoryName = MainStoryName::Casual) {
        Show(std::string(), bodyTextKey, buttonDataList, MainStoryName::Casual, bodyMainStoryName);
    }

    // One "UI/ok" button that closes the box and then runs the callback.
    void ShowAlert(const std::string& titleTextKey, const std::string& bodyTextKey,
                   std::function<void()> pressedCallback = {},
                   MainStoryName titleMainStoryName = MainStoryName::Casual,
                   MainStoryName bodyMainStoryName = MainStoryName::Casual) {
        Show(titleTextKey, bodyTextKey,
             std::vector<ButtonData>{ButtonData(CommonText::OkKey, std::move(pressedCallback))},
             titleMainStoryName, bodyMainStoryName);
    }

    // Two buttons, always in this order: yes first, "UI/no" second. The request dialogs rely on the second
    // one being the refusal.
    void ShowAsk(const std::string& titleTextKey, const std::string& bodyTextKey,
                 std::function<void()> yesPressedCallback, std::function<void()> noPressedCallback = {},
                 MainStoryName titleMainStoryName = MainStoryName::Casual,
                 MainStoryName bodyMainStoryName = MainStoryName::Casual) {
        Show(titleTextKey, bodyTextKey,
             std::vector<ButtonData>{ButtonData(CommonText::YesKey, std::move(yesPressedCallback)),
                                     ButtonData(CommonText::NoKey, std::move(noPressedCallback))},
             titleMainStoryName, bodyMainStoryName);
    }
};

}  // namespace vk
