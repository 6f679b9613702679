import Kovanta

PlaceholderPage {
    title: "Purchase"
}
