// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace toolkit {

namespace {

// A file written in place, unbuffered, that remembers a failed or short write: a later write
// that succeeds does not hide it.
class DirectFile : public QFile {
public:
    using QFile::QFile;
    bool Failed() const { return failed_; }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 written = QFile::writeData(data, length);
        if (written != length) {
            failed_ = true;
        }
        return written;
    }

private:
    bool failed_ = false;
};

} // namespace

SaveFile::SaveFile(const QString& path) : path_(path) {
    const QFileInfo target(path);
    direct_ = target.exists() && !target.isFile();
    if (direct_) {
        file_ = std::make_unique<DirectFile>(path);
    } else {
        file_ = std::make_unique<QSaveFile>(path);
    }
}

// An uncommitted QSaveFile removes its temporary file as it is destroyed.
SaveFile::~SaveFile() = default;

bool SaveFile::Open() {
    if (direct_) {
        return file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    return file_->open(QIODevice::WriteOnly);
}

QIODevice& SaveFile::Device() {
    return *file_;
}

bool SaveFile::Commit() {
    if (!file_->isOpen()) {
        return false;
    }
    if (direct_) {
        auto& file = static_cast<DirectFile&>(*file_);
        const bool ok = !file.Failed() && file.error() == QFileDevice::NoError;
        file.close();
        return ok && file.error() == QFileDevice::NoError;
    }
    return static_cast<QSaveFile&>(*file_).commit();
}

QString SaveFile::ErrorString() const {
    return file_->errorString();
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
