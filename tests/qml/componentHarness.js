.pragma library

// How tst_everyQmlFileLoads.qml makes the module's QML files that need more than a parent
// item. Key: the file's path under the module root. Value: { properties: {...} } with the
// required properties (and fake controllers) to create it with, or { skip: "reason" }.
// Files not listed are created with no properties.
var setups = {
    // The shell needs the app-wide objects main() makes (Navigator with its MainBinding);
    // until this program makes them, the frame's own tests load these two.
    "app/Main.qml": { skip: "needs the app shell (Navigator, MainBinding) that main() makes" },
    "app/routes/AppStack.qml": { skip: "needs the app shell (Navigator, MainBinding) that main() makes" },
    "app/lockedFiles/widgets/EmptyFailureNoInternetView.qml": {
        properties: {
            title: "Content unavailable",
            subtitle: "Content not found",
            animation: "assets/lottie/empty_lottie.json"
        }
    },
    "app/lockedFiles/widgets/MyThumbnail.qml": {
        properties: { imageUrl: "qrc:/qt/qml/Kovanta/assets/images/photo1.jpg" }
    },
    "app/lockedFiles/widgets/ZoomDoubleTapImage.qml": {
        properties: { imageUrl: "qrc:/qt/qml/Kovanta/assets/images/photo1.jpg" }
    },
    "app/lockedFiles/widgets/ZoomImage.qml": {
        properties: { small: "qrc:/qt/qml/Kovanta/assets/images/photo1.jpg" }
    },
    // List rows take their texts from their model's "texts" role.
    "app/modules/allExchange/views/ExchangeRow.qml": { properties: { texts: {} } },
    "app/modules/allSale/views/SaleRecordRow.qml": { properties: { texts: {} } },
    "app/modules/allSaleUploaded/views/ProfitLossRow.qml": { properties: { texts: {} } },
    "app/modules/allSaleUploaded/views/UploadBillRow.qml": { properties: { texts: {} } },
    "app/modules/catalogueShared/views/CatalogueRow.qml": { properties: { texts: {} } },
    "app/modules/holdPurchase/views/HoldRow.qml": { properties: { texts: {} } },
    "app/modules/otherAllSale/views/OtherSaleRow.qml": { properties: { texts: {} } },
    "app/modules/stockShared/views/StockListRow.qml": { properties: { texts: {}, index: 0 } }
};
