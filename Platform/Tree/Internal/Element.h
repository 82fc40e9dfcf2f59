#pragma once

#include "Platform/Tree/Internal/WeakRef.h"
#include "Platform/Tree/View.h"

namespace platform {

class Box;
class Tree;
struct Environment;

using Boxes = std::vector<Box*>;

/// A view that has taken its place: it holds the identity and the state, and yields any number of boxes to lay out.
class Element : public Referable {
public:
    explicit Element(Element* parent);
    Element(Tree& tree, const Environment& environment);
    virtual ~Element();

    /// Takes a view of the type that made this element.
    void show(View view);
    const View& view() const { return view_; }

    virtual void collectBoxes(Boxes& boxes) const = 0;

    Tree& tree() const { return tree_; }
    int depth() const { return depth_; }
    const Environment& environment() const { return *environment_; }

    /// False inside a covered page and a lazy row out of sight. Such an element is neither drawn nor rebuilt.
    bool isActive() const { return isActive_; }
    void setCovered(bool isCovered);

protected:
    /// Brings the element in line with `view()`.
    virtual void refresh() = 0;

    /// The boxes of the elements below may have changed. Tells whether the change ends here.
    virtual bool adoptBoxes() { return false; }
    /// Has the elements above adopt this one's boxes, after it changed by itself.
    void announceBoxes();

    /// What this element and those below read from now on. It must live as long as they do.
    void provide(const Environment& environment) { environment_ = &environment; }
    const Environment& inheritedEnvironment() const { return parent_->environment(); }
    virtual void environmentChanged();

    virtual void activityChanged();
    /// Has this element's boxes, and those around them, draw afresh.
    void invalidateDrawing() const;

private:
    void updateActivity();

    Tree& tree_;
    const Environment* environment_;
    View view_;
    Element* parent_ = nullptr;
    Element* firstChild_ = nullptr;
    Element* lastChild_ = nullptr;
    Element* previous_ = nullptr;
    Element* next_ = nullptr;
    int depth_ = 0;
    bool isCovered_ = false;
    bool isActive_ = true;
};

/// One place in the tree: its element stays for as long as the views shown there keep their type.
class Child {
public:
    void show(Element& parent, const View& view);
    void clear() { element_.reset(); }

    void collectBoxes(Boxes& boxes) const {
        if (element_) element_->collectBoxes(boxes);
    }

private:
    std::unique_ptr<Element> element_;
};

/// A row of places.
class Children {
public:
    void show(Element& parent, const Views& views);

    void collectBoxes(Boxes& boxes) const {
        for (const auto& child : children_) child.collectBoxes(boxes);
    }

private:
    std::vector<Child> children_;
};

} // namespace platform
