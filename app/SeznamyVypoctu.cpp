// The run's species lists, the areas by rotation and regeneration period,
// and the cadastral list of table 6.
#include "app/SeznamyVypoctu.h"

#include "app/SeznamyDrevinData.h"
#include "app/Uquibglo.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"

namespace {

constexpr int kPocetKodu = 100;

QStringList PrazdneTexty()
{
    QStringList s;
    s.reserve(kPocetKodu);
    for (int i = 0; i < kPocetKodu; ++i)
        s << QString();
    return s;
}

QString Text(const char16_t* p)
{
    return QString::fromUtf16(p);
}

// The German abbreviation of a Czech one; empty when none is defined.
QString NemeckaZkratkaK(const QString& cesky)
{
    for (const auto& z : lhp::seznamy_drevin::kNemeckeZkratky)
        if (cesky == QStringView(z.cesky))
            return Text(z.nemecky);
    return QString();
}

}  // namespace

void TSeznamyVypoctu::NaplnSeznamDrevin(const TVolbySeznamuDrevin& volby, TZkratkyDrevin& ZkratkyDrevin)
{
    using namespace lhp::seznamy_drevin;
    SeznDrev = PrazdneTexty();
    SeznamDrevSLHP.clear();
    for (const SkupinaDrevin& s : kSkupinyDrevin)
        if (!s.jenSouse || volby.VyclenitSouse)
            SeznamDrevSLHP << Text(s.kod);
    Dreviny.clear();
    for (const NazevRadku& r : kNazvyRadku)
        if (!r.jenSouse || volby.VyclenitSouse)
            Dreviny << Text(volby.NemeckeTexty ? r.nemecky : r.cesky);

    ZkratkyDrevin[0] = PrazdneTexty();
    ZkratkyDrevin[1] = PrazdneTexty();
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(QStringLiteral("Cis_drev.DB"), kQuibCiselnik);
    t->SetReadOnly(true);  // the program folder's code list is only read
    t->Open();
    for (t->First(); !t->Eof(); t->Next()) {
        const int kod = t->FieldByName(QStringLiteral("NKod")).AsInteger();
        if (kod < 0 || kod >= kPocetKodu)
            continue;
        const QString cesky = t->FieldByName(QStringLiteral("CKod")).AsString();
        ZkratkyDrevin[0][kod] = cesky;
        const QString nemecky = NemeckaZkratkaK(cesky);
        ZkratkyDrevin[1][kod] = nemecky.isEmpty() ? cesky : nemecky;
    }
    t->Close();
}

void TSeznamyVypoctu::VytvorSeznamKatastru()
{
    SezKat = std::make_unique<std::map<QString, std::unique_ptr<TZazKat>>>();
    ZazKat = nullptr;
}

void TSeznamyVypoctu::PlochyPodleObmytiAObnDoby(int u, int o, double plocha, double plochaSkut)
{
    // Records are matched by the key alone: rotation 1 with period 120 and
    // rotation 2 with period 20 land in one record.
    const int uo = u * 100 + o;
    for (const auto& n : SeznamUO)
        if (n->uo == uo) {
            n->Plocha[0] += plocha;
            n->PlochaSkut[0] += plochaSkut;
            return;
        }
    auto n = std::make_unique<TNormalita>();
    n->u = u;
    n->o = o;
    n->uo = uo;
    n->Plocha[0] = plocha;
    n->PlochaSkut[0] = plochaSkut;
    Normalita = n.get();
    SeznamUO.push_back(std::move(n));
}
