// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QFileDevice;
class QIODevice;

namespace toolkit {

// A file the user saves, written whole or not at all. The bytes go to a temporary file beside
// the target, which takes the target's place on Commit only when every write succeeded; until
// then, and whenever anything fails, a file already at the target keeps what it had and no
// partial file is left behind (the temporary file goes when this is destroyed uncommitted).
//
// A target that exists and is not a regular file (a device such as /dev/full, a named pipe)
// cannot be replaced that way, and must not be: it is written directly, and a failed write
// fails Commit all the same.
class SaveFile {
public:
    explicit SaveFile(const QString& path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Opens for writing; false when the file cannot be created.
    bool Open();
    // Where the bytes go, once Open succeeded.
    QIODevice& Device();
    // Ends the writing: true when every write, the last flush and the replacement succeeded.
    bool Commit();
    // Why Open or Commit failed.
    QString ErrorString() const;

private:
    QString path_;
    std::unique_ptr<QFileDevice> file_;
    bool direct_ = false;
};

// Writes `bytes` to `path` as SaveFile does; false when the file could not be written whole,
// with the reason in `error` when given.
bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace toolkit
