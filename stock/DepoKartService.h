#pragma once
// Reading and writing warehouse cards: the row with its property rows, the figures read
// from the movements, the guarded delete that takes along what belongs only to the
// warehouse. Warehouses are loaded within the user's warehouse rights.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

struct DepoKaydi {
    QString depokod, unvan;
    QDate tarih;
    QTime saat;
    bool aktif = true;
    QString calisansayisi, semtil, resimyolu, carino;
    QList<QPair<QString, QString>> ozellikler;   // (veri, unvan) in grid order
};

struct DepoRakamlari {
    double sarf = 0;          // consumption of live slips
    double bakiye = 0;        // stock balance
    qint64 modelSayisi = 0;   // distinct models moved
    double toplamUrun = 0;    // pieces received
    // "3,50 / 12,00"
    QString sarfDepoMetni() const;
    QString modelSayisiMetni() const;
    QString toplamUrunMetni() const;
};

class DepoKartService {
public:
    explicit DepoKartService(TDm& dm) : m_dm(dm) {}

    static QString hareketVarMesaji() { return QStringLiteral("Bu Depo İle Yapılmış İşlemler Mevcut.Silinemez!"); }

    // Codes in text order, within the user's warehouse rights.
    QStringList anahtarlar();
    std::optional<DepoKaydi> oku(const QString& depokod);
    DepoRakamlari rakamlar(const QString& depokod);
    // True when the movement view has any row of the warehouse (read connection).
    bool hareketVar(const QString& depokod);

    // Lookup of the accounts within the user's account rights.
    QString cariAramaSql() const;

    // Checks (code, name, the account within the user's rights), then one write
    // transaction: a new card whose code exists already is refused before anything is
    // written; the property rows are rewritten; the user gets the card right "DEPO".
    void kaydet(const DepoKaydi& k, bool yeni);
    // Refused while the warehouse has movements (checked again inside the transaction);
    // removes the card with its properties, kinds, user lists, card rights, critical
    // levels and warning-warehouse row.
    void sil(const QString& depokod);

private:
    bool hareketVar(const QString& depokod, bool yazma);
    TDm& m_dm;
};

} // namespace talvo
