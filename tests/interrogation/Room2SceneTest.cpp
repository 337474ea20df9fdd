// The interrogation room's scene played headless with the pointer: the dossier starts the countdown, the
// question lines play their conversations and unlock more, the clipboard is answered, the time runs out, the
// approval stamp brings the finish button, the final conversation plays, the board pins the day's accused and
// picks tomorrow's, and Finish saves the day record and returns to the game scene.

#include <cmath>

#include "contracts/IPauseMenu.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "interrogation/Room2Pointer.h"
#include "interrogation/Room2SceneFixture.h"

namespace vk::test {
namespace {

TEST_F(Room2SceneTest, APlayedDaySavesItsRecordAndReturnsToTheGameScene) {
    OpenRoom(0, 0.25f);
    EXPECT_EQ(manager->CurrentAccused()->Name, "Tomas Verin");
    EXPECT_NE(manager->_upside->Character(), nullptr) << "the accused stands under the lamp";
    EXPECT_EQ(doc->Pages().Count(), 4);        // first page, title page, charges, evidence
    EXPECT_EQ(clipboard->Pages().Count(), 3);  // two questions and the approval page
    EXPECT_EQ(clock->_timeText->text, "00:15");

    // Down to the desk; the countdown waits for the dossier's first page turn.
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    EXPECT_EQ(manager->Room2State, Room2StateType::DownSidwe);
    EXPECT_TRUE(Shown(ui->_upButton));
    engine.RunGameSeconds(2);
    EXPECT_FALSE(clock->IsRunning());
    ClickWorld(*doc->_checkAllProgress);
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_EQ(doc->Pages().Current(), 1);
    ClickWorld(*doc->_nextPageButton);
    ASSERT_EQ(doc->Pages().Current(), 2);
    ClickWorld(*doc->_nextPageButton);
    EXPECT_EQ(doc->Pages().Current(), 2) << "the evidence page is locked until its title is unlocked";

    // A question line raises the camera, plays its conversation and unlocks the next line.
    AccussedDocPageQuestion* where = Line("WhereLine");
    AccussedDocPageQuestion* who = Line("WhoLine");
    EXPECT_FALSE(who->gameObject().activeSelf());
    ClickWorld(where->gameObject());
    engine.RunGameSeconds(0.8);
    EXPECT_EQ(manager->Room2State, Room2StateType::UpSide);
    EXPECT_TRUE(manager->AnyConversationIsPlaying);
    Click(*ui->_downButton);  // refused while the question plays
    EXPECT_EQ(manager->Room2State, Room2StateType::UpSide);
    WaitForChat();
    EXPECT_TRUE(where->QuestionUsedBefor);
    EXPECT_TRUE(who->gameObject().activeSelf());
    EXPECT_TRUE(Shown(ui->_downButton));

    // The clipboard: answer both questions; the stamp refuses before the time is over.
    Click(*ui->_downButton);
    engine.RunGameSeconds(0.8);
    ClickWorld(*clipboard->_arrow);
    EXPECT_TRUE(clipboard->IsOpen());
    engine.RunGameSeconds(1.2);
    ChooseAnswer(0, 0);
    ClickWorld(*clipboard->_nextPageButton);
    ChooseAnswer(1, 2);
    EXPECT_TRUE(clipboard->AreAllQuestionsAnswered());
    ClickWorld(*clipboard->_nextPageButton);
    auto* stamp = clipboard->ApprovePage()->GetComponentInChildren<ApproveStamp>();
    ClickWorld(*stamp->_approveButton);
    EXPECT_TRUE(FindSceneService<IDialogueBox>()->DialogueBoxIsActive())
        << "the early stamp is refused with an alert";
    FindSceneService<IDialogueBox>()->Close();
    EXPECT_FALSE(Shown(ui->_finishInterrogationButton));

    // Time out: the clipboard stays open on the desk, the stamp works and brings the finish button.
    ASSERT_TRUE(engine.RunUntil([&] { return clock->TimeIsFinished.Get(); }, 60 * 20));
    engine.RunGameSeconds(1.5);
    EXPECT_TRUE(clipboard->IsOpen());
    EXPECT_FALSE(Shown(ui->_downButton));
    ClickWorld(*stamp->_approveButton);
    engine.RunGameSeconds(1);
    EXPECT_TRUE(stamp->StampOnPaperShown());
    ASSERT_TRUE(Shown(ui->_finishInterrogationButton));
    Click(*ui->_finishInterrogationButton);

    // The final conversation plays at the accused, then the board opens behind the black screen.
    engine.RunGameSeconds(2);
    EXPECT_EQ(manager->Room2State, Room2StateType::UpSide);
    EXPECT_TRUE(ConversationSystem3D::GetInstance()->IsStarted());
    WaitForChat();
    auto* board = manager->_boardController.Get();
    ASSERT_TRUE(engine.RunUntil([&] { return manager->Room2State == Room2StateType::Board; }, 60 * 10));
    engine.RunGameSeconds(2);
    EXPECT_TRUE(board->gameObject().activeInHierarchy());

    // The board: the first press focuses on the pictures; pin the accused on a slot, pick tomorrow's.
    auto& slot = *board->_pictureOnBoardGroupLists[0].PictureOnBoardList[1];
    ClickWorld(*slot.Frame());
    ASSERT_TRUE(engine.RunUntil([&] { return board->DraggingIsAllowed(); }, 60 * 5));
    engine.RunGameSeconds(0.5);
    ClickWorld(*slot.Frame());
    engine.RunGameSeconds(1);
    ASSERT_TRUE(slot.IsExpand());
    // Each picture draws over its frame, as one piece, with its top inside the frame.
    auto expectShownOn = [](const Transform& mask, const GameObject& frame) {
        ASSERT_EQ(mask.childCount(), 1) << frame.name();
        const GameObject& picture = mask.GetChild(0)->gameObject();
        const auto* group = picture.GetComponent<SortingGroup>();
        const auto* sheet = frame.GetComponent<Renderer>();
        ASSERT_TRUE(group && sheet) << frame.name();
        EXPECT_GT(group->sortingOrder(), sheet->sortingOrder()) << frame.name();
        const float top = picture.transform().position().y + Room2Pointer::GetTopAndPivotDifferent(picture);
        const Bounds b = sheet->bounds();
        EXPECT_TRUE(top <= b.max().y && top > b.min().y) << frame.name() << ": the picture's top at " << top
                                                         << ", the frame " << b.min().y << ".." << b.max().y;
    };
    for (const Ref<ChoosablePicture>& choosable : slot.ChoosablePictures())
        expectShownOn(*choosable->_mask, *choosable->_fram);
    ClickWorld(slot.ChoosablePictures()[0]->gameObject());
    EXPECT_EQ(slot.ChoosedAccusedName.Text(), "Tomas Verin");
    expectShownOn(*slot._mask, *slot.Frame());
    auto& next = *board->_nextAccusedPictureList[0];
    ASSERT_TRUE(next.gameObject().activeInHierarchy());
    ClickWorld(*next.Frame());
    engine.RunGameSeconds(1);
    ClickWorld(next.ChoosablePictures()[2]->gameObject());
    EXPECT_EQ(next.ChoosedAccusedName.Text(), "Dario Slavec");
    engine.RunGameSeconds(1);
    ClickWorld(*next._finishButton);
    ASSERT_TRUE(engine.RunUntil([&] { return SceneLoader::PrevSceneName == "Room2Scene"; }, 60 * 10));

    // The record of the day is read when the room opens on the next day.
    EXPECT_EQ(store->Read("DayPartFinished", 1, 0), "2");
    auto record = JsonConverter::Deserialize<Room2SaveData>(store->Read("Room2", 1, 0));
    ASSERT_EQ(record.BoardPictureGroupList.size(), 2u);
    ASSERT_EQ(record.BoardPictureGroupList[0].List.size(), 3u);
    EXPECT_FALSE(record.BoardPictureGroupList[0].List[0].ChoosedName.Value.has_value());
    EXPECT_EQ(record.BoardPictureGroupList[0].List[1].ChoosedName.Text(), "Tomas Verin");
    EXPECT_EQ(record.NextAccusedPersonName.Text(), "Dario Slavec");
    EXPECT_EQ(record.CurrentProjectIndex, 0);
    EXPECT_EQ(record.NextDayNewspaperTitleKey.Text(), "AccusedDoc/news/title_guilty");
    EXPECT_EQ(record.NextDayNewspaperDescriptionKeyList,
              (std::vector<std::string>{"AccusedDoc/news/motive_intro", "AccusedDoc/news/motive_fear"}));
    EXPECT_TRUE(record.TwoDayLaterShortHeadLineKeyList.empty());
}

TEST_F(Room2SceneTest, AskedLinesUnlockTheEvidenceWhoseLinkPlaysItsOwnConversation) {
    OpenRoom(0, 5);
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    ClickWorld(*doc->_checkAllProgress);
    ClickWorld(*doc->_nextPageButton);
    ASSERT_EQ(doc->Pages().Current(), 2);

    // The hand shows over a question line, not over the bare paper.
    auto* cursor = Camera::main();
    ASSERT_NE(cursor, nullptr);
    AccussedDocPageQuestion* where = Line("WhereLine");
    const Vector3 over = cursor->WorldToScreenPoint(where->transform().position());
    script.MoveAt(Time::FrameCount() + 1, {over.x, over.y});
    engine.RunFrames(3);
    EXPECT_EQ(Input::cursor().image.name, "sprites/ui#cursor_hand");
    const Vector3 paper = cursor->WorldToScreenPoint(doc->transform().position() + Vector3{0, -2.2f, 0});
    script.MoveAt(Time::FrameCount() + 1, {paper.x, paper.y});
    engine.RunFrames(3);
    EXPECT_TRUE(Input::cursor().image.IsDefault());

    ClickWorld(where->gameObject());
    WaitForChat();
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    ClickWorld(Line("WhoLine")->gameObject());
    WaitForChat();
    auto* threat = Line("ThreatLine");
    auto* secret = Line("SecretLine");
    EXPECT_FALSE(secret->gameObject().activeSelf());
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    ClickWorld(threat->gameObject());
    WaitForChat();
    EXPECT_TRUE(secret->gameObject().activeSelf())
        << "the threat reveals the special line whose father was asked";
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    ClickWorld(threat->gameObject());
    engine.RunGameSeconds(1);
    EXPECT_EQ(manager->Room2State, Room2StateType::DownSidwe) << "a threat is made once";

    // The evidence title is unlocked: it leads to its page, whose text is a link with a conversation.
    ClickWorld(*doc->_prevPageButton);
    ASSERT_EQ(doc->Pages().Current(), 1);
    auto* controller = doc->ChargedWithPages()->GetComponent<ChargeWithPagesEventController>();
    const auto& evidenceTitle = controller->_titlePageView->GetTitleList()[1];
    ASSERT_TRUE(evidenceTitle.Title->activeSelf());
    ClickWorld(*evidenceTitle.Title);
    ASSERT_EQ(doc->Pages().Current(), 3);
    auto* link = doc->ChargedWithPages()->GetComponentInChildren<DocTextLinkHandler>();
    ASSERT_NE(link, nullptr);
    const Bounds box = link->GetLinkBounds(0);
    ASSERT_GT(box.extents.x, 0);
    ClickWorld(link->gameObject(), {box.center.x - link->transform().position().x,
                                    box.center.y - link->transform().position().y});
    EXPECT_EQ(link->LinkIndexTouched(), 0);
    engine.RunGameSeconds(1);
    EXPECT_EQ(manager->Room2State, Room2StateType::UpSide);
    EXPECT_TRUE(ConversationSystem3D::GetInstance()->IsStarted());
    EXPECT_FALSE(manager->AnyConversationIsPlaying) << "a link conversation leaves the down button usable";
    EXPECT_TRUE(Shown(ui->_downButton));

    // Paused, or once the time is over, a release on the link asks nothing: the camera stays down.
    WaitForChat();
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    ASSERT_EQ(manager->Room2State, Room2StateType::DownSidwe);
    const Vector2 onLink{box.center.x - link->transform().position().x,
                         box.center.y - link->transform().position().y};
    PressButtonCalling("PauseMenuBtnClicked");
    ASSERT_TRUE(IPauseMenu::IsPaused());
    ClickWorld(link->gameObject(), onLink);
    PressButtonCalling("ResumeBtnClicked");
    engine.RunGameSeconds(1);  // the game goes on half a second after the resume
    ASSERT_FALSE(IPauseMenu::IsPaused());
    EXPECT_EQ(manager->Room2State, Room2StateType::DownSidwe) << "paused";
    EXPECT_FALSE(ConversationSystem3D::GetInstance()->IsStarted());
    clock->TimeFinished();
    engine.RunGameSeconds(1.5);
    ClickWorld(link->gameObject(), onLink);
    engine.RunGameSeconds(1);
    EXPECT_EQ(manager->Room2State, Room2StateType::DownSidwe) << "time over";
    EXPECT_FALSE(ConversationSystem3D::GetInstance()->IsStarted());
}

// The room's scene is made anew for each visit, and so is its state: a visit that ended at the board leaves
// the next one at the accused, with no question playing. Skip with the camera at the accused plays the final
// conversation at once; skip at the desk raises the camera first.
TEST_F(Room2SceneTest, EachVisitStartsAtTheAccusedAndSkipPlaysTheFinalTalk) {
    auto skip = [&] {
        Click(*ui->_skipButton);
        auto* box = FindSceneService<IDialogueBox>();
        ASSERT_TRUE(box && box->DialogueBoxIsActive());
        auto* dialogue = dynamic_cast<Component*>(box);
        ASSERT_NE(dialogue, nullptr);
        Button* ok = dialogue->GetComponentInChildren<Button>();  // the first button
        ASSERT_NE(ok, nullptr);
        Click(*ok);
    };
    OpenRoom(0, 5);
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    skip();
    engine.RunFrames(2);
    EXPECT_EQ(manager->Room2State, Room2StateType::UpSide) << "the camera rises before the final talk";
    EXPECT_FALSE(ConversationSystem3D::GetInstance()->IsStarted());
    ASSERT_TRUE(engine.RunUntil([&] { return ConversationSystem3D::GetInstance()->IsStarted(); }, 60 * 3));
    ASSERT_TRUE(engine.RunUntil([&] { return manager->Room2State == Room2StateType::Board; }, 60 * 60));

    OpenRoom(0, 5);
    EXPECT_EQ(manager->Room2State, Room2StateType::UpSide);
    EXPECT_FALSE(manager->AnyConversationIsPlaying);
    EXPECT_FALSE(clock->TimeIsFinished.Get());
    EXPECT_TRUE(Shown(ui->_downButton));
    skip();
    engine.RunFrames(2);
    EXPECT_TRUE(ConversationSystem3D::GetInstance()->IsStarted()) << "at the accused the talk starts at once";
    EXPECT_TRUE(clock->TimeIsFinished.Get());
}

// Looking up by himself, the inspector hears the room's own talks in turn; looking down while one goes on
// takes the chat along with the camera, mirrored, for the rest of the visit, sized to stay in view through
// the zooms.
TEST_F(Room2SceneTest, LookingUpPlaysTheRoomsTalksInTurnAndATalkFollowsTheCameraDown) {
    OpenRoom(0, 5);
    auto* chat = ConversationSystem3D::GetInstance();
    ASSERT_EQ(chat->_conversationList.size(), 1u);
    const std::vector<Ref<ConversationMessageList>> talks =
        chat->_conversationList[0].ConversationMessageList;
    ASSERT_EQ(talks.size(), 3u);
    Transform* inTheRoom = chat->_3DRootPanelTransform->parent();
    auto lookDownAndUp = [&] {
        Click(*ui->_downButton);
        engine.RunGameSeconds(1);
        ASSERT_EQ(manager->Room2State, Room2StateType::DownSidwe);
        Click(*ui->_upButton);
        engine.RunGameSeconds(1);
        ASSERT_EQ(manager->Room2State, Room2StateType::UpSide);
    };
    for (std::size_t i = 0; i < talks.size(); ++i) {
        SCOPED_TRACE(i);
        lookDownAndUp();
        EXPECT_TRUE(chat->IsStarted());
        EXPECT_EQ(chat->CurrentConversation(), talks[i].Get()) << "the authored order first";
        EXPECT_FALSE(manager->AnyConversationIsPlaying) << "a look-up talk leaves the down button usable";
        ASSERT_TRUE(engine.RunUntil([&] { return !chat->IsStarted(); }, 60 * 30));
        EXPECT_EQ(chat->_3DRootPanelTransform->parent(), inTheRoom) << "nothing was said while looking down";
    }
    lookDownAndUp();
    ASSERT_TRUE(chat->IsStarted()) << "a second pass goes on";
    ASSERT_TRUE(engine.RunUntil([&] { return chat->ShownBubbles().size() == 2; }, 60 * 10));
    Click(*ui->_downButton);
    engine.RunGameSeconds(1);
    ASSERT_EQ(manager->Room2State, Room2StateType::DownSidwe);
    EXPECT_EQ(chat->_3DRootPanelTransform->parent(), ui->_chatViewAnchor.Get());
    EXPECT_TRUE(chat->_toggleLeftMessagesDirection);
    EXPECT_TRUE(chat->IsStarted()) << "the talk goes on";
    // Every bubble on show lies inside the desk view, and still does with the camera on the clipboard.
    Camera* cam = Camera::main();
    auto expectInView = [&](const char* view) {
        const Vector3 c = cam->transform().position();
        const float halfHeight = cam->orthographicSize();
        const float halfWidth = halfHeight * cam->aspect();
        ASSERT_FALSE(chat->ShownBubbles().empty()) << view;
        for (const Ref<GameObject>& bubble : chat->ShownBubbles())
            for (int part : {0, 2}) {
                const Vector3 p = bubble->transform().GetChild(part)->position();
                EXPECT_TRUE(std::fabs(p.x - c.x) < halfWidth && std::fabs(p.y - c.y) < halfHeight)
                    << view << ": " << bubble->name() << " part " << part << " at " << p.x << ", " << p.y;
                EXPECT_GT(p.z, c.z + cam->nearClipPlane()) << view;
            }
    };
    expectInView("desk");
    camera->FocusOn(FocusOnObject::Clipboard);
    engine.RunGameSeconds(0.6);
    EXPECT_NEAR(ui->_chatViewAnchor->localScale().x, camera->_focusOnClipboardOrthographicSize / 5, 1e-4);
    expectInView("clipboard");
    ASSERT_TRUE(engine.RunUntil([&] { return !chat->IsStarted(); }, 60 * 30));
    EXPECT_EQ(chat->_3DRootPanelTransform->parent(), ui->_chatViewAnchor.Get())
        << "for the rest of the visit";
}

}  // namespace
}  // namespace vk::test
