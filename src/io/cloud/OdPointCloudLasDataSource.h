// LAS and LAZ files, through the reader library, which is loaded by name.
#pragma once

#include "drawing/formats/cloud/OdPointCloudDataSource.h"

#include <QString>

class OdPointCloudLasDataSource : public OdPointCloudDataSource {
public:
    explicit OdPointCloudLasDataSource(QString path) : m_path(std::move(path)) {}
    void forEachPoint(const Visitor& visit) override;

private:
    QString m_path;
};
