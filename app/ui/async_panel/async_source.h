#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QVariant>

#include <functional>

namespace korvane {

// What an asynchronous panel loads: a view-model makes one around the function that starts
// its load. The function is called anew for every load; it should return the task of a
// coroutine that holds what it needs (not a capturing coroutine lambda, whose captures die
// with this object).
class AsyncSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by view-models")

public:
    using Load = std::function<QCoro::Task<QVariant>()>;

    explicit AsyncSource(Load load, QObject* parent = nullptr)
        : QObject(parent), load_(std::move(load)) {}

    QCoro::Task<QVariant> start() const { return load_(); }

private:
    Load load_;
};

}  // namespace korvane
