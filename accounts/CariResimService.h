#pragma once
// The pictures of the account cards: a chosen file is copied into the account-picture
// folder under its own file name; a name taken there by a different file gets a new name,
// so two accounts uploading "logo.jpg" keep their own pictures.
#include <QString>

namespace talvo {

class CariResimService {
public:
    explicit CariResimService(QString klasor) : m_klasor(std::move(klasor)) {}

    // The part of a path after its last "\" or "/" (the whole text without either).
    static QString GetFileNameFromPath(const QString& pPath);
    // Copies `kaynak` into the folder and returns the name it is stored under; the same
    // file already there is used as it is. Throws Error when the copy fails.
    QString ekle(const QString& kaynak) const;
    // The stored picture's full path; empty without a folder or a name.
    QString yol(const QString& ad) const;

private:
    QString m_klasor;
};

} // namespace talvo
