/*
 * Holds one member, parsed from the page argument, and sums that member's ledger into credit,
 * debit and net figures. start() has to succeed first, because the totals request needs the
 * member's id; it then launches fetchInitData(), which walks the answer pages and publishes the
 * three figures together at the end. A generation counter lets a newer count displace an older one
 * that is still waiting. The rupee texts, chart sections and contact lines are derived from this
 * stored state on each read.
 */
#include "memberProfileController.h"

#include "app/dataModels/memberTransaction.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/listPage/jsonVariant.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/utils/assetUrl.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::MemberInfo;
using kovanta::records::MemberTransaction;

// More answer pages than this for one member is taken as a server that never ends.
constexpr int maxTotalsPages = 1000;

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// An amount the formatter gives no result for is shown unchanged.
QString rupees(const QString &amount)
{
    return indianPriceFormat(amount).value_or(amount);
}

void refuseTotals(const QString &why)
{
    qCWarning(lcLists).noquote() << "ledger totals answer refused:" << why;
    myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
}

QVariantMap section(const char *label, double value, const char *color)
{
    return {{QStringLiteral("label"), QString::fromLatin1(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("color"), QString::fromLatin1(color)}};
}
} // namespace

MemberProfileController::MemberProfileController(QObject *parent)
    : QObject(parent)
{}

MemberProfileController::~MemberProfileController() = default;

bool MemberProfileController::start(const QVariantMap &pageArguments)
{
    if (m_member)
        return true; // the member is set once
    const std::string memberText =
        pageArguments.value(QStringLiteral("member")).toString().toStdString();
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. That
    // and any other non-object is replaced by an empty object, so fromJson() is the one place that
    // decides whether the member is readable.
    const Json parsed = Json::parse(memberText, nullptr, false);
    auto member = MemberInfo::fromJson(parsed.is_object() ? parsed : Json::object());
    if (!member) {
        if (Navigator *navigator = Navigator::instance())
            navigator->back();
        return false;
    }
    m_member = std::move(member).value();
    // The order matters: openOption() takes the position in this list, so 0 opens the media page
    // and 1 the accounts page.
    m_options = {
        {QUrl(assetUrl(QStringLiteral("assets/menuIcons/invoice.svg"))), QColor(0xff9800),
         QStringLiteral("Media"),
         [] {
             if (Navigator *navigator = Navigator::instance())
                 navigator->push(QStringLiteral("/member-media"));
         }},
        {QUrl(assetUrl(QStringLiteral("assets/menuIcons/accounts.svg"))), QColor(0x9acd32),
         QStringLiteral("Accounts"),
         [] {
             if (Navigator *navigator = Navigator::instance())
                 navigator->push(QStringLiteral("/member-accounts"));
         }},
    };
    // Sent after both the member and the tiles are set, since the tile property refreshes on this
    // signal too.
    emit memberChanged();
    startFetchInitData();
    return true;
}

Json MemberProfileController::totalsQuery(const QString &memberId)
{
    return Json{{"useModel", "MemberTransaction"},
                {"useWhere",
                 {{"$and", Json::array({Json{{"memberId", memberId.toStdString()}},
                                        Json{{"status", 1}}})}}},
                {"useMessage", "Ledger Entry"}};
}

// Drops the task, so callers learn of success through totalsChanged and not through a result.
void MemberProfileController::startFetchInitData()
{
    fetchInitData();
}

// Adds up in local variables and writes the members only after the last page, so no exit on the
// way can leave a partial sum on display.
QCoro::Task<bool> MemberProfileController::fetchInitData()
{
    if (!m_member)
        co_return false;
    // The page can close while a request is awaited; this pointer is then null and is tested
    // before any member is touched.
    QPointer<MemberProfileController> self(this);
    // If a second call starts while the first waits, the counter goes from 1 to 2; the first
    // resumes, finds 2 instead of its own 1, and stops without writing.
    const int generation = ++m_totalsGeneration;
    const Json query = totalsQuery(memberId());
    Json body = query;
    double credit = 0;
    double debit = 0;
    for (int page = 0; page < maxTotalsPages; ++page) {
        const ApiResult result = co_await BasicApiProvider::jsonApi(
            QStringLiteral("common/getAll"), QStringLiteral("POST"), body, true);
        if (!self || self->m_totalsGeneration != generation)
            co_return false; // the page is gone, or a newer count has started
        if (!result)
            co_return false; // the client has shown its banner
        const Json &answer = result.answer();
        const auto data = answer.find("data");
        if (data == answer.end() || !data->is_object()) {
            refuseTotals(QStringLiteral("data"));
            co_return false;
        }
        const auto docs = data->find("docs");
        if (docs == data->end() || !docs->is_array()) {
            refuseTotals(QStringLiteral("data.docs"));
            co_return false;
        }
        for (std::size_t i = 0; i < docs->size(); ++i) {
            // One unreadable entry rejects the whole count, and the message names its place: the
            // third entry of a page is reported under data.docs[2].
            auto entry = MemberTransaction::fromJson((*docs)[i]);
            if (!entry) {
                refuseTotals(
                    QStringLiteral("data.docs[%1].%2").arg(i).arg(text(entry.error().path)));
                co_return false;
            }
            // Only the exact text "Credit" adds to the credit; every other type adds to the debit.
            const MemberTransaction &t = entry.value();
            (t.transType == "Credit" ? credit : debit) += t.transAmount;
        }
        // A missing flag is refused and not read as the last page, which would publish totals that
        // lack entries.
        const auto more = data->find("hasNextPage");
        if (more == data->end() || !more->is_boolean()) {
            refuseTotals(QStringLiteral("data.hasNextPage"));
            co_return false;
        }
        if (!more->get<bool>()) {
            // Sums that overflow become infinite, and are turned away before anything is stored.
            if (!std::isfinite(credit) || !std::isfinite(debit)) {
                refuseTotals(QStringLiteral("data.docs: amounts out of range"));
                co_return false;
            }
            m_totalCredit = QString::number(credit, 'f', 3);
            m_totalDebit = QString::number(debit, 'f', 3);
            // Positive when debits exceed credits: debit 500 and credit 350.5 give 149.5. Rounding
            // through text removes binary residue, so 0.3 less 0.2 is stored as 0.1, and totals
            // equal to three places give a zero that showsChart() recognises.
            m_netBalance = QString::number(debit - credit, 'f', 3).toDouble();
            emit totalsChanged();
            co_return true;
        }
        const auto next = data->find("nextPage");
        // The first body has no usePage and counts as page 1, so nextPage must be at least 2.
        // After page 2 was asked, an answer of 2 or 1 is refused; strictly rising numbers keep a
        // page from being added twice.
        const int askedPage =
            body.contains("usePage") ? int(body["usePage"].get<std::int64_t>()) : 1;
        if (next == data->end() || !next->is_number_integer() ||
            next->get<std::int64_t>() <= askedPage) {
            refuseTotals(QStringLiteral("data.nextPage"));
            co_return false;
        }
        // Starts again from the unpaged query, so requests differ in usePage alone.
        body = query;
        body["usePage"] = next->get<std::int64_t>();
    }
    // Reached when the last permitted page still announces another; the sums so far are discarded.
    refuseTotals(QStringLiteral("data.hasNextPage: too many pages"));
    co_return false;
}

void MemberProfileController::openOption(int index)
{
    // An index outside the list, or a tile without an action, does nothing.
    if (index >= 0 && index < int(m_options.size()) && m_options[std::size_t(index)].action)
        m_options[std::size_t(index)].action();
}

QString MemberProfileController::memberId() const
{
    return m_member ? text(m_member->id) : QString();
}

QString MemberProfileController::memberName() const
{
    return m_member ? text(m_member->memberName) : QString();
}

QVariantMap MemberProfileController::memberMap() const
{
    if (!m_member)
        return {};
    Json shown = m_member->toJson();
    shown.erase("memberPassword"); // never handed to the page
    return jsonToVariant(shown).toMap();
}

QString MemberProfileController::totalDebitText() const
{
    return rupees(m_totalDebit);
}

QString MemberProfileController::totalCreditText() const
{
    return rupees(m_totalCredit);
}

QString MemberProfileController::netBalanceText() const
{
    return rupees(decimalText(m_netBalance));
}

bool MemberProfileController::showsChart() const
{
    // Compares numbers, not texts, so the initial "0" and a computed "0.000" both count as zero.
    return std::abs(m_totalCredit.toDouble()) != 0 || std::abs(m_totalDebit.toDouble()) != 0 ||
           std::abs(m_netBalance) != 0;
}

QVariantList MemberProfileController::chartSections() const
{
    QVariantList sections;
    // Sections are sized by magnitude: a net balance of -150 gives a section of 150, and its sign
    // is visible only through netBalance and its text.
    const double debit = std::abs(m_totalDebit.toDouble());
    const double credit = std::abs(m_totalCredit.toDouble());
    const double net = std::abs(m_netBalance);
    if (debit != 0)
        sections.append(section("D", debit, "#e53935"));
    if (credit != 0)
        sections.append(section("C", credit, "#43a047"));
    if (net != 0)
        sections.append(section("B", net, "#1e88e5"));
    return sections;
}

QVariantList MemberProfileController::profileOptionList() const
{
    QVariantList options;
    // The action stays behind; the page sends a tile's position back to openOption().
    for (const DetailPageOption &option : m_options) {
        options.append(QVariantMap{{QStringLiteral("title"), option.title},
                                   {QStringLiteral("icon"), option.icon},
                                   {QStringLiteral("color"), option.color}});
    }
    return options;
}

QVariantList MemberProfileController::contactLines() const
{
    const auto line = [](const QString &title, const std::string &value) {
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("value"),
                            value.empty() ? QStringLiteral("-") : QString::fromStdString(value)}};
    };
    if (!m_member)
        return {};
    return {line(QStringLiteral("\u260E Contact 2"), m_member->memberAdditionalContact),
            line(QStringLiteral("Email"), m_member->memberEmail),
            line(QStringLiteral("Occupation"), m_member->memberOccupation)};
}
