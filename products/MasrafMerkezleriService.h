#pragma once
// Reading and writing cost centres with their account lists; every listed account is
// marked with the centre's name.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

class MasrafMerkezleriService {
public:
    explicit MasrafMerkezleriService(TDm& dm) : m_dm(dm) {}

    QStringList anahtarlar();
    bool varmi(const QString& unvan);
    // The centre's links into `mt` (HesapNo, Unvan: the active account's name or empty).
    // False when there is no such centre (mt untouched).
    bool oku(const QString& unvan, MemTable& mt);
    // Inserts the centre (yeni), rewrites its links from the HesapNo of `mt` in list order
    // (empty numbers and repeats left out) and sets masraf of each listed account, in one
    // write transaction.
    void kaydet(const QString& unvan, const MemTable& mt, bool yeni);
    // Deletes the centre and its links; the accounts keep the name in masraf.
    void sil(const QString& unvan);

private:
    TDm& m_dm;
};

} // namespace talvo
