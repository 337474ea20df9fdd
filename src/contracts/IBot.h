#pragma once
// The automatic test player as the booth day and the story's outside view call it (the shell's Bot implements
// it): it calls the entrants of the day in turn and inspects, stamps and hands back each one's papers. Find
// it with FindSceneService; none (or a build without the automatic player): the day is the player's.

namespace vk {

class GameObject;
class PassportVerificationData;

class IBot {
public:
    virtual ~IBot() = default;

    // Starts calling and handling the day's entrants (the opening has finished, or an entrant has left while
    // the day goes on).
    virtual void CallAllPersonsWithBot() = 0;
    // The entrant's papers are on the desk (or his passport is there again): inspect, stamp, hand back.
    virtual void CheckPressStampGiveBacDocs(GameObject* currentEntrantObj,
                                            PassportVerificationData* passportVerificationData) = 0;
    // The one-entrant form runs (chat lines then show whole at once), and the verdict it wants.
    virtual bool OnlyNextPersonCalledWithBot() const = 0;
    virtual void SetOnlyNextPersonCalledWithBot(bool running) = 0;
    virtual bool ApproveNextPerson() const = 0;
};

}  // namespace vk
