#pragma once
// Users and their form rights: the seven rights tables filled from V_FORMLAR and the
// user's yetkiler rows, the checks of a save, the one-transaction save and delete, and
// the copy of another user's rights.
#include "core/IleriBildirimler.h"
#include "core/KayitKontrolu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talvo {

// The seven tabs: caption, tip of V_FORMLAR, memory table name, in save order.
struct YetkiSekmesi {
    const char* baslik;
    const char* tip;
    const char* tablo;
};
const std::array<YetkiSekmesi, 7>& yetkiSekmeleri();
using YetkiTablolari = std::array<MemTable*, 7>;

// The full-right flags of kullanici, in the order of the check boxes.
struct KartBayragi {
    const char* kutu;      // check box name
    const char* baslik;    // caption
    const char* kolon;     // kullanici column
};
const std::array<KartBayragi, 10>& kartBayraklari();

struct KullaniciKaydi {
    QString kullaniciadi;
    QString parola;            // typed; empty keeps the stored one while editing
    QString unvan;
    std::array<bool, 10> bayrak{};
    QString iskonto;           // as typed
};

class KullanicilarService {
public:
    explicit KullanicilarService(TDm& dm);

    // A rights table's fields: FormNo, FormUnvan, Izleme, Ekleme, Silme, Duzeltme.
    static void alanlariKur(MemTable& t);
    // Every screen of V_FORMLAR into the table of its tip, ticked by the user's rights.
    void yetkileriOku(const QString& kullanici, const YetkiTablolari& t);
    std::optional<KullaniciKaydi> oku(const QString& kullanici);
    // All user names in name order.
    QStringList kullanicilar();

    // The save's checks in their order: the message and which field gets the focus.
    enum class Alan { Yok, Kullanici, Parola };
    using Kontrol = KayitKontrolu<Alan>;
    static Kontrol kontrol(const KullaniciKaydi& k, bool ekle);
    // Writes the user and one rights row per table row in one transaction; throws after the
    // rollback (also when a check above refuses or the discount is not a number, before
    // anything is written).
    void kaydet(const KullaniciKaydi& k, bool ekle, const YetkiTablolari& t);
    // The user's row, rights and card rights in one transaction.
    void sil(const QString& kullanici);

    // "Yetki Aktar": the source user's rows onto the first table holding each form number.
    // Rows the source has none for keep their values; nothing is written.
    void yetkiAktar(const QString& kaynak, const YetkiTablolari& t);

    // İzleme changed: the three other rights follow it.
    static void izlemeDegisti(MemTable& t, int row);
    static void hepsiniVer(const YetkiTablolari& t);
    // A "Tüm ..." box on one table: rows with İzleme ticked take `on` in `alan`.
    static void tumunuAyarla(MemTable& t, const QString& alan, bool on);

private:
    TDm& m_dm;
};

} // namespace talvo
