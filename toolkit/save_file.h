// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

namespace toolkit {

// A file the user saves, by the rule of files::SaveBytes: written whole or not at all, links
// followed, owner and mode kept, a device written in place. The bytes collect in memory and go
// to the disk on Commit, so a save abandoned (not committed) never touches the file system.
class SaveFile {
public:
    explicit SaveFile(const QString& path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Opens for writing; false when the file cannot be saved there (no such folder, none that
    // may be written, a folder in the file's place).
    bool Open();
    // Where the bytes go, once Open succeeded.
    QIODevice& Device();
    // Ends the writing: true when the file now holds every byte written.
    bool Commit();
    // Why Open or Commit failed.
    QString ErrorString() const;

private:
    bool Failed(int error);

    QString path_;
    QBuffer bytes_;
    QString error_;
};

// Writes `bytes` to `path` as SaveFile does; false when the file could not be written whole,
// with the reason in `error` when given.
bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace toolkit
