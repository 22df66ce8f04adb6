// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file.h"

#include "files/save_file.h"

#include <QFile>
#include <cstring>

namespace toolkit {

namespace {

std::string FileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

SaveFile::SaveFile(const QString& path) : path_(path) {}

bool SaveFile::Open() {
    if (const int error = files::CheckSavable(FileName(path_)); error != 0) {
        return Failed(error);
    }
    return bytes_.open(QIODevice::WriteOnly);
}

QIODevice& SaveFile::Device() {
    return bytes_;
}

bool SaveFile::Commit() {
    if (!bytes_.isOpen()) {
        return false;
    }
    bytes_.close();
    const QByteArray& data = bytes_.data();
    const int error = files::SaveBytes(
        FileName(path_), std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    return error == 0 || Failed(error);
}

QString SaveFile::ErrorString() const {
    return error_;
}

bool SaveFile::Failed(int error) {
    error_ = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error) {
    SaveFile file(path);
    const bool ok = file.Open() && file.Device().write(bytes) == bytes.size() && file.Commit();
    if (!ok && error) {
        *error = file.ErrorString();
    }
    return ok;
}

} // namespace toolkit
