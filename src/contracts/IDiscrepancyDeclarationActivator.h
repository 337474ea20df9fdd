#pragma once
// The discrepancy declaration panel's opener, as the booth (the day manager, the interactions) and the
// outside view reach it. The desk's DiscrepancyDeclarationActivator implements it.

namespace vk {

class IDiscrepancyDeclarationActivator {
public:
    virtual ~IDiscrepancyDeclarationActivator() = default;

    // While false the panel does not open.
    virtual bool CanShow() const = 0;
    virtual void SetCanShow(bool canShow) = 0;
    // A story sequence of the outside view keeps the panel shut while it runs.
    virtual bool LockPanel() const = 0;
    virtual void SetLockPanel(bool locked) = 0;
    // Closes an open panel and gives dragging on the desk back.
    virtual void Hide() = 0;
    // The player's automatic-next setting (the preference "IsNextPersonAutomatically").
    virtual bool IsNextPersonAutomatically() const = 0;
    virtual bool DiscrepancyMenuIsOpen() const = 0;
};

}  // namespace vk
