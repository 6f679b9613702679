#include "catalogueFixture.h"

#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/modules/financePayment/controllers/financePaymentController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"
#include "app/modules/productTypeColor/controllers/productTypeColorController.h"

#include <utility>

namespace {

enum class Page { modelBrand, typeColor, financePayment };
using Edits = std::vector<std::pair<QString, QVariant>>;

struct SaveCase
{
    const char *name;
    Page page;
    int tab;
    const char *mode;
    Edits edits;
    QString uploaded;  // a picture uploaded in the form ("" none)
    bool removesImage; // the stored picture removed
    bool secondPage;   // the tab loaded a second page before the form opened
    const char *method;
    const char *command;
    const char *body;
};

class SaveBodies : public CatalogueTest, public ::testing::WithParamInterface<SaveCase>
{
protected:
    std::vector<Json> recordsOf(Page kind, int tab) const
    {
        switch (kind) {
        case Page::modelBrand:
            return tab == 0
                       ? std::vector<Json>{productModelRecord("pm1", "Galaxy A15", sample.mobile,
                                                              sample.samsung, {"c1", "c2"}, 12500.0,
                                                              14999.5, 2, "a15.jpg")}
                       : std::vector<Json>{
                             namedValueRecord("b1", "brand", "Samsung", "Korea", "s.jpg")};
        case Page::typeColor:
            return tab == 0 ? std::vector<Json>{sample.mobile} : std::vector<Json>{sample.black};
        case Page::financePayment:
            return tab == 0 ? std::vector<Json>{sample.bajaj}
                            : std::vector<Json>{paymentMethodRecord("m1", "Cash", "Counter")};
        }
        return {};
    }
};

TEST_P(SaveBodies, SendsTheLastQueryWithTheFormAsHeld)
{
    const SaveCase &row = GetParam();
    signInWith(sample.lists());
    switch (row.page) {
    case Page::modelBrand:
        make<ModelBrandController>();
        break;
    case Page::typeColor:
        make<ProductTypeColorController>();
        break;
    case Page::financePayment:
        make<FinancePaymentController>();
        break;
    }
    const std::vector<Json> docs = recordsOf(row.page, row.tab);
    server.answerOnce("common/getAll", listAnswer(docs, row.secondPage));
    if (row.tab == 0)
        page->onReady();
    else
        page->selectTab(row.tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(row.tab)->data()->count() == 1; }, 5000));
    if (row.secondPage) {
        server.answerOnce("common/getAll", listAnswer({namedValueRecord("b9", "brand", "Zte")}));
        page->fetchDataTab2(QStringLiteral("scroll"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return page->tab(row.tab)->data()->count() == 2; }, 5000));
    }
    server.clearRequests();
    server.answer("common/getAll", listAnswer(docs));
    server.answer("common/insertOne", ScriptedAnswer::fromJson({{"message", "Saved"}}));
    server.answer("common/updateOne", ScriptedAnswer::fromJson({{"message", "Updated"}}));

    const QString slot =
        row.tab == 0 ? QStringLiteral("firstImage") : QStringLiteral("secondImage");
    page->openForm(QString::fromUtf8(row.mode), QString::fromStdString(docs.front()["_id"]));
    ASSERT_EQ(pages->opened.size(), 1u);
    for (const auto &[key, value] : row.edits) {
        FormField *f = openedField(key);
        ASSERT_NE(f, nullptr) << key.toStdString();
        f->setValue(value);
    }
    if (!row.uploaded.isEmpty()) {
        page->uploads()->setImageName(slot, row.uploaded);
        page->uploads()->setIsFileSelected(true);
    }
    if (row.removesImage)
        removeImage(page->uploads(), slot);
    pressSave();

    const RecordedRequest sent = onlyRequestTo(row.command);
    EXPECT_EQ(sent.method, row.method);
    EXPECT_EQ(sent.body, row.body);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 1);
    EXPECT_EQ(banners.lines().back(),
              std::string("success: ") + (row.mode == std::string("NEW") ? "Saved" : "Updated"));
    // The tab reloads from its first page.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 5000));
    EXPECT_EQ(server.requestsTo("common/getAll").front().json()["usePage"], 1);
}

const Edits newModel{
    {"productType", "pt1"},  {"brand", "b1"},         {"pcolors", QStringList{"c2", "c1"}},
    {"modelName", "Galaxy"}, {"dealerPrice", "1500"}, {"sellingPrice", "1800.50"}};

INSTANTIATE_TEST_SUITE_P(
    Catalogue, SaveBodies,
    ::testing::Values(
        SaveCase{"NewModel", Page::modelBrand, 0, "NEW", newModel, "m.jpg", false, false, "POST",
                 "common/insertOne",
                 R"j({"useModel":"ProductModel","useSort":"modelName","useMessage":"Model Info",)j"
                 R"j("useWhere":{"$and":[{"productType":"pt1"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"profileImage":"m.jpg","productType":"pt1",)j"
                 R"j("brand":"b1","pcolors":["c2","c1"],"modelName":"Galaxy","modelNumber":"",)j"
                 R"j("dealerPrice":"1500","sellingPrice":"1800.50","minQty":"5"}})j"},
        SaveCase{"EditedModelUnchanged",
                 Page::modelBrand,
                 0,
                 "EDIT",
                 {},
                 "",
                 false,
                 false,
                 "PUT",
                 "common/updateOne",
                 R"j({"useModel":"ProductModel","useSort":"modelName","useMessage":"Model Info",)j"
                 R"j("useWhere":{"$and":[{"productType":"pt1"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"profileImage":"a15.jpg","productType":"pt1",)j"
                 R"j("brand":"b1","pcolors":["c1","c2"],"modelName":"Galaxy A15",)j"
                 R"j("modelNumber":"N-pm1","dealerPrice":"12500.0","sellingPrice":"14999.5",)j"
                 R"j("minQty":"2"},"useUpdateWhere":"pm1"})j"},
        SaveCase{"NewBrandWithoutPicture", Page::modelBrand, 1, "NEW",
                 Edits{{"valueName", "Nokia"}}, "", false, false, "POST", "common/insertOne",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Brand Info",)j"
                 R"j("useWhere":{"$and":[{"valueType":"brand"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"profileImage":"","valueType":"brand",)j"
                 R"j("valueName":"Nokia","remarks":""}})j"},
        SaveCase{"EditedBrandPictureRemoved",
                 Page::modelBrand,
                 1,
                 "EDIT",
                 {},
                 "",
                 true,
                 false,
                 "PUT",
                 "common/updateOne",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Brand Info",)j"
                 R"j("useWhere":{"$and":[{"valueType":"brand"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"profileImage":"","valueType":"brand",)j"
                 R"j("valueName":"Samsung","remarks":"Korea"},"useUpdateWhere":"b1"})j"},
        SaveCase{"NewBrandAfterASecondPage", Page::modelBrand, 1, "NEW",
                 Edits{{"valueName", "Nokia"}, {"remarks", "Finland"}}, "", false, true, "POST",
                 "common/insertOne",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Brand Info",)j"
                 R"j("useWhere":{"$and":[{"valueType":"brand"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":2,"useData":{"profileImage":"","valueType":"brand",)j"
                 R"j("valueName":"Nokia","remarks":"Finland"}})j"},
        SaveCase{
            "NewProductType", Page::typeColor, 0, "NEW",
            Edits{{"typeName", "Tablet"}, {"hsn", "8471"}, {"gstPercent", "12"}}, "", false, false,
            "POST", "common/insertOne",
            R"j({"useModel":"ProductType","useSort":"typeName","useMessage":)j"
            R"j("Product Type Info","useWhere":{"$and":[{"gstPercent":"18"},{"status":1}]},)j"
            R"j("useLimit":1000,"usePage":1,"useData":{"profileImage":"","typeName":"Tablet",)j"
            R"j("hsn":"8471","gstPercent":"12","useInPreOwned":false}})j"},
        SaveCase{"EditedProductType",
                 Page::typeColor,
                 0,
                 "EDIT",
                 {},
                 "t.jpg",
                 false,
                 false,
                 "PUT",
                 "common/updateOne",
                 R"j({"useModel":"ProductType","useSort":"typeName","useMessage":)j"
                 R"j("Product Type Info","useWhere":{"$and":[{"gstPercent":"18"},{"status":1}]},)j"
                 R"j("useLimit":1000,"usePage":1,"useData":{"profileImage":"t.jpg",)j"
                 R"j("typeName":"Mobile","hsn":"8517","gstPercent":"18","useInPreOwned":true},)j"
                 R"j("useUpdateWhere":"pt1"})j"},
        SaveCase{"EditedColour", Page::typeColor, 1, "EDIT", Edits{{"remarks", "Matte"}}, "", false,
                 false, "PUT", "common/updateOne",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Color Info",)j"
                 R"j("useWhere":{"$and":[{"valueType":"color"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"profileImage":"","valueType":"color",)j"
                 R"j("valueName":"Black","remarks":"Matte"},"useUpdateWhere":"c1"})j"},
        SaveCase{
            "NewFinanceCompanyWithLogo", Page::financePayment, 0, "NEW",
            Edits{{"valueName", "Hdb"}}, "f.jpg", false, false, "POST", "common/insertOne",
            R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":)j"
            R"j("Finance Company Info","useWhere":{"$and":[{"valueType":"finance"},)j"
            R"j({"status":1}]},"useLimit":1000,"usePage":1,"useData":{"profileImage":"f.jpg",)j"
            R"j("valueType":"finance","valueName":"Hdb","remarks":""}})j"},
        SaveCase{"NewPaymentMethod", Page::financePayment, 1, "NEW", Edits{{"methodName", "Upi"}},
                 "", false, false, "POST", "common/insertOne",
                 R"j({"useModel":"PaymentMethod","useSort":"methodName","useMessage":)j"
                 R"j("Payment Method","useWhere":{"$and":[{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"methodName":"Upi","remarks":""}})j"},
        SaveCase{"EditedPaymentMethod",
                 Page::financePayment,
                 1,
                 "EDIT",
                 {},
                 "",
                 false,
                 false,
                 "PUT",
                 "common/updateOne",
                 R"j({"useModel":"PaymentMethod","useSort":"methodName","useMessage":)j"
                 R"j("Payment Method","useWhere":{"$and":[{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1,"useData":{"methodName":"Cash","remarks":"Counter"},)j"
                 R"j("useUpdateWhere":"m1"})j"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
