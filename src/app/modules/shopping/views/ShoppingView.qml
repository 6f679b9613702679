import Kovanta

PlaceholderPage {
    title: "Cart"
}
