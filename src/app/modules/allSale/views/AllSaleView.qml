import Kovanta

PlaceholderPage {
    title: "Sale"
}
