import Kovanta

PlaceholderPage {
    title: "Stock Audit"
}
