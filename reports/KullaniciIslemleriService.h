#pragma once
// The user activity log: the deleted and changed documents of the two log views, filtered
// as the screen's boxes say, into the rows its report and sheet read; and the document screen
// a logged table name opens.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "shell/RaporKitabi.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace talvo {

struct KullaniciIslemleriFiltre {
    bool tabloVar = false;
    QStringList tablolar;   // ticked table names
    bool tarihVar = false;
    QDate ilk, son;
    bool depoVar = false;
    QString depo;
    bool kullaniciVar = false;
    QString kullanici;
    bool cariVar = false;
    QString cari;
    bool islemVar = false;
    QString islem;   // "Silme", "Degistirme"
};

class KullaniciIslemleriService {
public:
    explicit KullaniciIslemleriService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The distinct table names of v_geridonusum.
    QStringList tablolar();
    // Fills mt (emptied first); false once `devam` answers false.
    bool topla(const KullaniciIslemleriFiltre& f, MemTable& mt, const std::function<bool(int)>& devam = {});
    // KullaniciIslemleri.xlsx: columns A to L, headers in row 3, no totals.
    static RaporKitabi kitap(const MemTable& mt);

    static QString Ayikla(const QString& metin);
    // The document screen of a table name (spaces removed first); none for any other name.
    static std::optional<RaporHedefi> foyHedefi(const QString& tabloAdi);
    // The typed document number as a whole number; none for any other text.
    static std::optional<qint64> hareketNo(const QString& metin);

    // The picks of the three multi-pick edits.
    QString cariListesi() const;
    QString depoListesi() const;
    QString kullaniciListesi() const;

private:
    TDm& m_dm;
};

} // namespace talvo
