#pragma once
// The per-day save store: one table of keyed texts per day index and story line. Components hold a reference
// to the store asset (wired in the scene) and call it through these operations. The file of day d holds the
// state at the start of day d, so the day end writes into day d + 1 and the searches start at day 1.
// Story lines: 0 to 4 the main stories, 99 the casual mode, 200 a player story under test, 500 endless.

#include <map>
#include <string>

#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "engine/object/RunTime.h"

namespace vk {

class DatabaseSystem : public Asset {
public:
    static constexpr int CasualStoryLine = 99;

    // Holds the keyed writes of one day and story line in memory while it is open, so that a day end that
    // saves several records replaces the day's file once: an interrupted day end leaves the old file, never
    // half of the new records. Keyed reads of a held key see the held text (the whole-day read shows the
    // file). One batch at a time per store; a batch
    // dropped without Commit writes nothing.
    class Batch {
    public:
        Batch(const DatabaseSystem& store, int dayIndex, int storyLine);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Writes every held key in one replace of the day file; false (logged) when nothing was written.
        // The batch is closed afterwards: later keyed writes go straight to the store again.
        bool Commit();
        bool IsOpen() const { return _open; }
        const std::map<std::string, std::string>& Entries() const { return _entries; }

    private:
        friend class DatabaseSystem;
        const DatabaseSystem& _store;
        int _dayIndex;
        int _storyLine;
        bool _open = false;
        std::map<std::string, std::string> _entries;
    };

    // Sets several keys of the day's table at once, keeping the others, in one write.
    virtual bool Write(const std::map<std::string, std::string>& entries, int dayIndex,
                       int storyLine) const = 0;
    // Sets one key of the day's table, keeping the others; false (logged) when nothing was written.
    virtual bool Write(const std::string& key, const std::string& value, int dayIndex,
                       int storyLine) const = 0;
    // Replaces the whole day file with `text`, unchanged (the progress restore).
    virtual bool Write(const std::string& text, int dayIndex, int storyLine, bool isCasual,
                       MainStoryName mainStoryName) const = 0;
    virtual bool HasKey(const std::string& key, int dayIndex, int storyLine) const = 0;
    // The key's text; empty when the day, its table or the key is missing.
    virtual std::string Read(const std::string& key, int dayIndex, int storyLine) const = 0;
    // The whole day file; empty when it is missing.
    virtual std::string Read(int dayIndex, int storyLine) const = 0;
    // The key's text as saved for a mode other than the menu's choice (a screen of the menu reading a
    // casual day); empty as above.
    virtual std::string Read(const std::string& key, int dayIndex, int storyLine, bool isCasual,
                             MainStoryName mainStoryName) const = 0;
    virtual std::string GetDayPath(int dayIndex, int storyLine) const = 0;
    virtual std::string GetDayPath(int dayIndex, int storyLine, bool isCasual,
                                   MainStoryName mainStoryName) const = 0;
    // The day's file exists and its "DayPartFinished" is above 0.
    virtual bool DayPart1IsFinished(int dayIndex, int storyLine) const = 0;
    virtual int FindLastDayPlayedCompletely() const = 0;
    virtual int FindLastDayPlayedCompletely(int storyLine) const = 0;
    // The last day k such that the files of days 1..k all exist on the line; 0 without day 1.
    virtual int FindLastDayPlayedPart1(int storyLine) const = 0;
    virtual int FindLastDayPlayedPart1() const = 0;
    // As above, for the line of that mode.
    virtual int FindLastDayPlayedPart1(int storyLine, bool isCasual, MainStoryName mainStoryName) const = 0;
    // Deletes days 1, 2, ... of the line up to the first missing one.
    virtual void DeleteBranchById(int storyLine) const = 0;
    // Deletes days startDay, startDay + 1, ... up to the first missing one.
    virtual void DeleteDaysOnBranchById(int storyLine, int startDay) const = 0;

protected:
    DatabaseSystem() = default;
    // A copy of the asset starts without an open batch.
    DatabaseSystem(const DatabaseSystem&) = default;

    // For keyed writes: true when an open batch of that day and line took the value.
    bool HoldInBatch(const std::string& key, const std::string& value, int dayIndex, int storyLine) const;
    // For keyed reads: the text an open batch of that day and line holds for the key, or null.
    const std::string* HeldInBatch(const std::string& key, int dayIndex, int storyLine) const;

private:
    mutable RunTime<Batch*> _batch;
};

}  // namespace vk
