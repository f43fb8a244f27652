#pragma once
// Reading and writing a bank with its branches; the branches are rewritten as a whole.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

class BankaSubeService {
public:
    explicit BankaSubeService(TDm& dm) : m_dm(dm) {}

    QStringList anahtarlar();
    // The bank's name and its branches into `mt` (SubeKodu, Unvan); nothing when there
    // is no such bank (mt untouched).
    std::optional<QString> oku(const QString& bankano, MemTable& mt);
    // Bank inserted (yeni) or renamed, its branches rewritten from every row of `mt` in
    // record order (also rows a filter hides), one write transaction. A repeated branch
    // code or an existing bank code on a new bank is refused before it.
    void kaydet(const QString& bankano, const QString& unvan, const MemTable& mt, bool yeni);
    // The bank and all its branches in one transaction.
    void sil(const QString& bankano);

private:
    TDm& m_dm;
};

} // namespace talvo
