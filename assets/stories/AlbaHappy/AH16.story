page backdrop=story/backdrops/rays speaker=Premium16 term=Story_AlbaHappy_AH16
  prop story/props/books x=-160 y=-178
  figure premium16 laugh x=0 y=-185 scale=1.1
  prop story/props/sparkles x=150 y=40 scale=0.8
