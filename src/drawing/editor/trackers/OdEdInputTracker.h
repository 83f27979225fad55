// What follows the cursor, or the text being typed, while a prompt waits. A tracker owns temporary entities, which are
// shown over the drawing for as long as a prompt uses it, and reshapes them in `setValue`. Derive from one of the three
// kinds, or make one from a lambda:
//
//     OdEdRealPreview preview({circle}, [&](double radius) { circle->setRadius(radius); });
//     io.getDist("Rayon :", kFromLastPoint, &preview);
//
// An OdError from `setValue` is ignored while the cursor moves, and ends the prompt when it is about the answer.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdGsView;

class OdEdInputTracker : private OdGiDrawable {
public:
    OdEdInputTracker() = default;
    OdEdInputTracker(const OdEdInputTracker&) = delete;
    virtual ~OdEdInputTracker() = default;

    /// The entities may be changed, and so may the list, at any time.
    void show(OdDbEntityPtr entity) { m_entities.push_back(std::move(entity)); }
    void showOnly(OdDbEntityPtrArray entities) { m_entities = std::move(entities); }

    /// Called when a view begins and ends to answer a prompt with this tracker.
    virtual void addDrawables(OdGsView& view);
    virtual void removeDrawables(OdGsView& view);

    /// The length that a pixel covers there, for labels of a fixed size; 1 while no view shows the tracker.
    double pixelSize(const OdGePoint3d& point) const;

protected:
    /// Null while none shows the tracker.
    OdGsView* view() const { return m_view; }

private:
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

    OdDbEntityPtrArray m_entities;
    OdGsView* m_view = nullptr;
};

class OdEdPointTracker : public virtual OdEdInputTracker {
public:
    virtual void setValue(const OdGePoint3d& point) = 0;
};

/// Of distances, angles and other numbers.
class OdEdRealTracker : public virtual OdEdInputTracker {
public:
    virtual void setValue(double value) = 0;
};

class OdEdStringTracker : public virtual OdEdInputTracker {
public:
    virtual void setValue(const QString& text) = 0;
    /// The blinking of the caret.
    virtual void setCursor(bool /*isShown*/) {}
};

template <class Tracker, class Value>
class OdEdPreview : public Tracker {
public:
    OdEdPreview(OdDbEntityPtrArray entities, std::function<void(Value)> reshape) : m_reshape(std::move(reshape))
    {
        this->showOnly(std::move(entities));
    }

    void setValue(Value value) override { m_reshape(value); }

private:
    std::function<void(Value)> m_reshape;
};

using OdEdPointPreview = OdEdPreview<OdEdPointTracker, const OdGePoint3d&>;
using OdEdRealPreview = OdEdPreview<OdEdRealTracker, double>;
using OdEdStringPreview = OdEdPreview<OdEdStringTracker, const QString&>;
