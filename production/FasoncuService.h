#pragma once
// Subcontractor cards without widgets: the card with its attribute rows, the stations it
// serves per kind, its figures of the current year, and the exit date of a station movement.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

struct FasoncuKart {
    QString kod, unvan, cariNo, calisanSayisi, semtIl, resimYolu;
    QDate tarih;
    QTime saat;
    bool aktif = true, onay = false;
    QList<QPair<QString, QString>> ozellikler;   // (veri, unvan) in grid order
};

// The card's figures of the current year; a figure without a value is empty (nullopt).
struct FasoncuRakamlari {
    double fire = 0;
    std::optional<double> calismaHizi;   // days work stays, per movement
    int modelSayisi = 0;
    double toplamUrun = 0;
    std::optional<double> fiyatOrtalamasi;
};

class FasoncuService {
public:
    explicit FasoncuService(TDm& dm) : m_dm(dm) {}

    static inline const QString kSayac = QStringLiteral("Fasoncu");

    std::optional<FasoncuKart> oku(const QString& kod);
    QStringList kodlar();
    // The account's title when it exists within the user's accounts; invalid otherwise.
    QVariant cariUnvani(const QString& cariNo);
    // Refusals before anything is written; throws UretimRed.
    void kontrol(FasoncuKart& k, bool yeni);
    // One transaction: the card, its attribute rows replaced, and for a new card the counter.
    void kaydet(FasoncuKart& k, bool yeni);
    // "Fasoncu ile Yapılmış İşlemler Var!Silinemez!" when a live station movement names it.
    QString silmeEngeli(const QString& kod);
    // One transaction: the card with its attribute and station rows (a later card with the
    // same code inherits nothing), the guard made again inside it.
    void sil(const QString& kod);

    // Figures of movements dated this year or later (deleted ones too).
    FasoncuRakamlari rakamlar(const QString& kod, const QDate& bugun);
    // Where the goods of movement `hareketNo` went next: the date of the earliest movement
    // (date, then number) of root order `kokuENo` whose line takes from one of its lines;
    // today when none has.
    QDate CikisTarih(qint64 hareketNo, qint64 kokuENo, const QDate& bugun);

    // ---- stations per kind ------------------------------------------------------------
    QStringList cinsler();
    // (the kind's stations the subcontractor does not serve, those it serves)
    QPair<QStringList, QStringList> istasyonlar(const QString& kod, const QString& cinsKod);
    // One transaction: the kind's rows replaced by `secilen` in list order.
    void istasyonlariKaydet(const QString& kod, const QString& cinsKod, const QStringList& secilen);

private:
    TDm& m_dm;
};

} // namespace talvo
