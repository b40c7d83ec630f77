#pragma once

#include <string>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Drawable.h"

namespace platform {

// What the world shows this frame. In the draw phase it asks every registered drawable for
// its items and sorts them; backends draw the list, and tests read it.
class DrawList : public WorldModule {
public:
    explicit DrawList(World& world) : WorldModule(world) {}
    void Draw() override;

    void Register(Drawable& d);
    // Room for this many drawables, so that those coming on in battle take none.
    void Reserve(size_t drawables);
    void Unregister(Drawable& d);

    // Off for a run no one watches (headless, no picture taken): the frames then hold no items,
    // and drawables only keep up what drawing does besides (a canvas's layout).
    void SetWatched(bool watched) { watched_ = watched; }
    bool watched() const { return watched_; }

    void Add(DrawItem item);
    // A blank item to fill in place: it reuses the memory of earlier frames, so that a frame
    // of many sprites allocates nothing once the list has grown.
    DrawItem& NewItem();
    // An empty text with the buffer of a text run of an earlier frame, for items filled in
    // place, so that a frame of texts allocates nothing either. One with room for `atLeast`
    // characters when one of the newest has it: a label longer than the text whose buffer it
    // met would otherwise grow it.
    std::string SpareText(size_t atLeast = 0);
    // The same for the points of lines and trails: slots move as objects come and go, so a
    // trail seldom meets the slot whose buffer it filled last frame. One with room for
    // `atLeast` points when there is one, so that a long trail does not take a short one's.
    std::vector<Vector2> SparePoints(size_t atLeast = 0);
    // An item for the next drawn frame, from code that runs before drawing (debug lines).
    void Queue(DrawItem item);
    // An item over everything already drawn this frame, from the overlay step.
    void AddOnTop(DrawItem item);
    // The sorted items of the last drawn frame.
    const std::vector<DrawItem>& items() const { return items_; }
    // Test helpers: items whose text or sprite contains `what`.
    std::vector<const DrawItem*> FindText(std::string_view what) const;
    std::vector<const DrawItem*> FindSprite(std::string_view what) const;

private:
    void DrawUnwatched();

    std::vector<Drawable*> drawables_;
    std::vector<DrawItem> items_;
    std::vector<DrawItem> spare_;  // slots not needed lately, kept for their buffers
    std::vector<DrawItem> queued_;
    std::vector<std::string> spareTexts_;  // the runs' texts of reused slots
    std::vector<std::vector<Vector2>> sparePoints_;  // the points of reused slots
    size_t used_ = 0;              // slots of items_ filled this frame
    bool emitting_ = false;
    bool watched_ = true;
    uint64_t nextSeq_ = 0;
};

}  // namespace platform
