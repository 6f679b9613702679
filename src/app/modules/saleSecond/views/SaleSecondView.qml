import Kovanta

PlaceholderPage {
    title: "Sale/Hold"
}
