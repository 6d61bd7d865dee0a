page backdrop=story/backdrops/snow speaker=Premium6 term=Story_AlbaHappy_AH6
  figure premium6 happy x=-100 y=-175 scale=0.9
  figure granny love x=130 y=-175 scale=0.8 flip
  prop story/props/trophy x=15 y=-185 scale=0.55
