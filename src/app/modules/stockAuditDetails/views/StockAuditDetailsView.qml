import Kovanta

PlaceholderPage {
    title: "Stock Audit Details"
}
