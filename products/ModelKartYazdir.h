#pragma once
// The model card's print "ModelKart Yazdır": the card's six data sets read with the card's
// kind and code, the station memos, the four pictures and the group totals handed to our
// template Rapor/ModelKart, shown in the print preview. One object the card makes.
#include "core/IleriBildirimler.h"

#include <QObject>
#include <QString>

namespace talvo {

class TFModelKart;

namespace report {
class Report;
}

// The print's reads: the model row and its cost lines of one element type as the template's
// data sets.
class ModelKartYazdirService {
public:
    explicit ModelKartYazdirService(TDm& dm) : m_dm(dm) {}
    void modelkart(const QString& cinsKod, const QString& modelKod, MemTable& hedef);
    // Lines of the type's elements: unsur, kod, unvan, miktar, bf, pb, tutar.
    void satirlar(const QString& modelKod, const QString& tip, const QString& cinsKod, MemTable& hedef);

private:
    TDm& m_dm;
};

class ModelKartYazdir : public QObject {
    Q_OBJECT
public:
    explicit ModelKartYazdir(TFModelKart* kart);
    static ModelKartYazdir* of(const TFModelKart* kart);

    QAction* ModelKartYazdr1 = nullptr;

    void ModelKartYazdr1Click();
    // Everything the template gets, into a loaded report.
    void doldur(report::Report& r);

private:
    TFModelKart* m_kart;
};

} // namespace talvo
