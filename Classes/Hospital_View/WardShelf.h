// WardShelf: the ward's tool shelf. The shelf picture, a button for each tool
// of the ward's table (each alone in a menu), the six pills of the last page
// and the two page buttons; five pages of tool buttons that jump in as the
// shelf bounces, and the switching of the buttons on and off. What a button
// does when pressed is the ward's (the handler given at the build).
//
// Ownership: the nodes belong to the layer they are built in; the members are
// plain pointers into its tree, valid for the layer's life. The table of
// tools and the layout must outlive the shelf.
#pragma once
#include <functional>
#include <vector>

#include "Hospital_View/WardTools.h"
#include "core/Node.h"

struct SceneLayout;
namespace eng {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class WardShelf {
public:
    static constexpr int kPages = 5;
    static constexpr int kPills = 6;

    // The shelf picture, sunk below its place, in `layer`, placed and scaled by `layout`.
    void buildShelf(eng::Node& layer, const SceneLayout& layout);
    // A button for each of `tools`, in table order; pressing one calls `press` with its tool.
    void buildButtons(eng::Node& layer, const ward_tools::WardToolList& tools,
                      std::function<void(const ward_tools::WardTool&)> press);
    void buildPills(eng::Node& layer);
    void buildPageButtons(eng::Node& layer, std::function<void()> onPrevious, std::function<void()> onNext);

    // The shelf sinks and bounces back; page 1..5 jumps in and the page
    // buttons at the ends dim. Any other number only resets the page buttons
    // and the shelf. The page shown is not changed (see setPage).
    void display(int page);
    // Every tool button and pill slides out of sight.
    void hide();
    // The page button's spin as it is pressed.
    void spin(eng::MenuItemImage* item) const;
    // One page back or on (spin, hide, display); false at the first or last page.
    bool turnBack();
    bool turnOn();
    // The two page buttons and every tool button on or off.
    void enable(bool enabled);

    int Shelf_Page() const { return page_; }
    void setPage(int page) { page_ = page; }

    eng::Sprite* Shelf_Sprite() const { return shelf_; }
    eng::MenuItemImage* Previous_Item() const { return previousItem_; }
    eng::Menu* Previous_Panel() const { return previousPanel_; }
    eng::MenuItemImage* Next_Item() const { return nextItem_; }
    eng::Menu* Next_Panel() const { return nextPanel_; }
    // Null outside 0..kPills-1.
    eng::Sprite* Pill(int pill) const;
    // The button of the tool at `at` in the table (by place), and of the tool
    // in slot `slot` (Hospital_View::Tool); null when there is none.
    eng::MenuItemImage* Item_At(std::size_t at) const;
    eng::Menu* Menu_At(std::size_t at) const;
    eng::MenuItemImage* Tool_Item(int slot) const;
    eng::Menu* Tool_Menu(int slot) const;
    std::size_t Button_Count() const { return menus_.size(); }

private:
    const SceneLayout* layout_ = nullptr;
    const ward_tools::WardToolList* tools_ = nullptr;
    int page_ = 0;
    eng::Sprite* shelf_ = nullptr;
    eng::MenuItemImage* previousItem_ = nullptr;
    eng::Menu* previousPanel_ = nullptr;
    eng::MenuItemImage* nextItem_ = nullptr;
    eng::Menu* nextPanel_ = nullptr;
    eng::Sprite* pills_[kPills] = {};
    std::vector<eng::MenuItemImage*> items_;
    std::vector<eng::Menu*> menus_;
};
